#include "ui/app/message_boxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>
#include <vector>

#include "base/error_text.h"
#include "base/exceptions.h"
#include "carrier/bounded_exp.h"
#include "ui/app/application_title.h"

namespace {

QPointer<QMessageBox> boxUp;
bool quitting = false;

// Runs `box` until it is dismissed, modal to the whole program. Qt's own application modality
// would also swallow a close request to the main window, leaving a user who wants out with a
// program that can only be killed; so the other windows are disabled instead, and still take a
// close request.
// The window a box belongs to: the active one, else the first visible window of the program.
QWidget* OwnerOfBox(const QMessageBox& box) {
  if (QWidget* active = QApplication::activeWindow(); active != nullptr && active != &box) {
    return active;
  }
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != &box && window->isVisible()) return window;
  }
  return nullptr;
}

void RunModal(QMessageBox& box) {
  // Transient for the active window: the window manager keeps it above, and centres it there.
  if (QWidget* owner = OwnerOfBox(box); owner != nullptr && owner->windowHandle() != nullptr) {
    box.winId();
    box.windowHandle()->setTransientParent(owner->windowHandle());
  }
  std::vector<QPointer<QWidget>> disabled;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != &box && window->isEnabled()) {
      window->setEnabled(false);
      disabled.emplace_back(window);
    }
  }
  box.setWindowModality(Qt::NonModal);
  QEventLoop loop;
  QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
  // The box is modal by hand, so it also keeps itself on top by hand: a click in another window
  // of the program (disabled, yet raised and activated by the window manager) brings the box
  // back above it, as Qt does for its own modal dialogs; else it sinks under a dialog it belongs
  // to and the program takes no input at all.
  const QMetaObject::Connection keepOnTop =
      QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &box, [&box](QWindow* focused) {
        if (focused != nullptr && focused != box.windowHandle() && box.isVisible()) {
          box.raise();
          box.activateWindow();
        }
      });
  boxUp = &box;
  box.show();
  if (box.isVisible()) loop.exec();
  QObject::disconnect(keepOnTop);
  boxUp = nullptr;
  for (const QPointer<QWidget>& window : disabled) {
    if (window) window->setEnabled(true);
  }
}

class RealMessageBoxes : public MessageBoxPresenter {
 public:
  void ShowErrorBox(const QString& text, const QString& caption) override {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    RunModal(box);
  }
  bool ShowErrorBoxOfferingToHideTheRest(const QString& text, const QString& caption) override {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    auto* hide = new QCheckBox(HideTheRestText());
    box.setCheckBox(hide);
    RunModal(box);
    return hide->isChecked();
  }
  void ShowInformationBox(const QString& text, const QString& caption) override {
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok);
    RunModal(box);
  }
  void ShowWarningBox(const QString& text, const QString& caption) override {
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok);
    RunModal(box);
  }
};

MessageBoxPresenter* installedPresenter = nullptr;

MessageBoxPresenter& Presenter() {
  static RealMessageBoxes real;
  return installedPresenter != nullptr ? *installedPresenter : real;
}

}  // namespace

void SetMessageBoxPresenter(MessageBoxPresenter* presenter) {
  installedPresenter = presenter;
  quitting = false;
}

void ShowErrorMessage(const Exception& error) {
  ShowErrorMessage(QString::fromStdString(error.ShownMessage()));
}

void ShowErrorMessage(const QString& message) {
  if (quitting) return;
  const QString text = QString::fromStdString(ErrorBoxText(message.toStdString()));
  Presenter().ShowErrorBox(text, RunningApplicationTitle());
}

void ShowNotice(const QString& message) {
  if (quitting) return;
  Presenter().ShowInformationBox(message, RunningApplicationTitle());
}

void ShowWarning(const QString& message) {
  if (quitting) return;
  Presenter().ShowWarningBox(message, RunningApplicationTitle());
}

void MathErrorBoxes::Report() {
  if (hideTheRest_ || quitting) {
    ++hidden_;
    return;
  }
  hideTheRest_ = Presenter().ShowErrorBoxOfferingToHideTheRest(
      QString::fromLatin1(kExpOverflowText), RunningProgramFileName());
}

QString HideTheRestText() {
  return QCoreApplication::translate("MessageBoxes", "この計算では以後表示しない");
}

void MathErrorBoxes::Finish() {
  if (hidden_ == 0) return;
  ShowNotice(QCoreApplication::translate("MessageBoxes", "%1 を %2 回表示しませんでした。")
                 .arg(QString::fromLatin1(kExpOverflowText))
                 .arg(hidden_));
}

bool MessageBoxIsUp() { return !boxUp.isNull(); }

void QuitFromMessageBox() {
  quitting = true;
  if (boxUp) boxUp->done(QMessageBox::Ok);
  QCoreApplication::exit(0);
}
