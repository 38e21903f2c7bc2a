#pragma once

#include <QSize>

class QWidget;

// The size a dialog opens at: `wanted`, less what the screen it opens on (its parent's, else the
// primary one) cannot show, with room for the title bar, and never below `smallest`. At a scale
// factor of 2 a 1920 x 1200 screen shows 960 x 600: a dialog laid out for a desktop must shrink
// (its layout, or a scroll area, takes the rest) or its buttons are off the screen.
QSize SizeOnScreen(QSize wanted, QSize smallest, const QWidget* parent);
