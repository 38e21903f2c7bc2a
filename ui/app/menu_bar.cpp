/*
 * Makes room at the top of a window by shifting its direct child widgets down before the window
 * grows.
 */
#include "ui/app/menu_bar.h"

void PlaceBarAbove(QWidget& window, QWidget& bar) {
  const int height = bar.sizeHint().height();
  for (QObject* child : window.children()) {
    auto* control = qobject_cast<QWidget*>(child);
    // Child windows such as dialogs have screen positions of their own, so they stay put.
    if (control != nullptr && control != &bar && !control->isWindow()) {
      control->move(control->pos() + QPoint(0, height));
    }
  }
  window.resize(window.width(), window.height() + height);
  bar.setGeometry(0, 0, window.width(), height);
}
