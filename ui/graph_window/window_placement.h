#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a second window of `size` goes beside the main window `main` inside `room` (the screen's
// available area, all in frame geometry): to its right, else its left, else below it, each when
// it fits whole; else the place in the room where it covers the main window least.
QPoint PlaceBesideMainWindow(const QRect& room, const QRect& main, const QSize& size);
