#pragma once

#include <QIcon>
#include <QPainter>

// The program's icon: a band diagram with the Fermi level between the bands. One drawing serves
// the window icon painted at start-up and the icon files installed for the desktop's menu.

// Draws the icon into the square (0, 0, size, size) of `painter`'s device.
void PaintApplicationIcon(QPainter& painter, qreal size);

// The icon at 16, 32 and 64 pixels, drawn at start-up.
QIcon MakeApplicationIcon();
