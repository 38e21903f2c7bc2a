#pragma once

#include <QString>

class Exception;

// Where the error box and the math error box are shown. The program shows real message boxes;
// tests put a recorder in their place.
class MessageBoxPresenter {
 public:
  virtual ~MessageBoxPresenter() = default;
  // A modal box for the whole application with the error icon and one OK button; returns when
  // the user has dismissed it.
  virtual void ShowErrorBox(const QString& text, const QString& caption) = 0;
};

// nullptr puts the real message boxes back.
void SetMessageBoxPresenter(MessageBoxPresenter* presenter);

// The error box for an error that ended an action: its message with the closing "." rule,
// under the application's title.
void ShowErrorMessage(const Exception& error);
void ShowErrorMessage(const QString& message);

// The math error box, once for every exponential that overflows: "exp: OVERFLOW error" under
// the program file's name.
void ShowMathErrorBox();
