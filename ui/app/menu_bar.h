#pragma once

#include <QWidget>

// Places a bar (a menu bar with its menus already in it, a tool row) above the controls that the
// window's description places. The controls keep their places and sizes relative to each other:
// they move down by the bar's height and the window grows by as much, so the area below the bar is
// exactly the described window.
void PlaceBarAbove(QWidget& window, QWidget& bar);
