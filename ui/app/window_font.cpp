/*
 * Supplies the forms' font and swaps the application's font for a scope.
 */
#include "ui/app/window_font.h"

#include <QApplication>

#include "chart_drawing/japanese_faces.h"

QFont WindowFont() { return QFont(kGothicFace, 9); }

// The old font is saved before the body replaces it.
ApplicationFontDuring::ApplicationFontDuring(const QFont& font) : before_(QApplication::font()) {
  QApplication::setFont(font);
}

ApplicationFontDuring::~ApplicationFontDuring() { QApplication::setFont(before_); }
