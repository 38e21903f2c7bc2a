#include "ui/app/application_style.h"

#include <QIconEngine>
#include <QPointer>

namespace {

// An icon that asks the style for the real one the first time anything about it is wanted.
class DeferredStandardIconEngine : public QIconEngine {
 public:
  // The style is the one the icon came from; the widget it was for does not change these icons.
  DeferredStandardIconEngine(const QStyle* style, QStyle::StandardPixmap which)
      : style_(const_cast<QStyle*>(style)), which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  bool isNull() override { return Icon().isNull(); }
  QString key() const override { return QStringLiteral("DeferredStandardIcon"); }
  QIconEngine* clone() const override { return new DeferredStandardIconEngine(*this); }

 private:
  const QIcon& Icon() {
    if (!loaded_ && style_ != nullptr) icon_ = style_->standardIcon(which_);
    loaded_ = true;
    return icon_;
  }

  QPointer<QStyle> style_;  // read only; a pointer that clears itself if the style goes first
  QStyle::StandardPixmap which_;
  bool loaded_ = false;
  QIcon icon_;
};

}  // namespace

ApplicationStyle::ApplicationStyle() = default;

QIcon ApplicationStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                     const QWidget* widget) const {
  if (option == nullptr &&
      (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)) {
    return QIcon(new DeferredStandardIconEngine(baseStyle(), icon));
  }
  return QProxyStyle::standardIcon(icon, option, widget);
}
