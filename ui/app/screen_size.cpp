#include "ui/app/screen_size.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

QSize SizeOnScreen(QSize wanted, QSize smallest, const QWidget* parent) {
  // A window manager's title bar and frame, and a panel it may leave out of the available area.
  constexpr int kTitleRoom = 40, kFrameRoom = 16;
  const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return wanted;
  const QRect available = screen->availableGeometry();
  return {std::max(smallest.width(), std::min(wanted.width(), available.width() - kFrameRoom)),
          std::max(smallest.height(), std::min(wanted.height(), available.height() - kTitleRoom))};
}
