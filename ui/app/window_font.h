#pragma once

#include <QFont>

// The face and size the main windows' forms name for their texts (Unit1.ui, Unit2.ui).
QFont WindowFont();

// While it lives the application's font is the given one, then the one before it again. A widget
// made meanwhile that takes the application's font (a window, a menu) keeps the given one, so
// only what takes its parent's font, a form's own controls, should be made under it.
class ApplicationFontDuring {
 public:
  explicit ApplicationFontDuring(const QFont& font);
  ~ApplicationFontDuring();
  ApplicationFontDuring(const ApplicationFontDuring&) = delete;
  ApplicationFontDuring& operator=(const ApplicationFontDuring&) = delete;

 private:
  QFont before_;
};
