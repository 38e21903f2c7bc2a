#pragma once

#include <QString>

class Exception;

// Where the error box, the math error box and the notices are shown. The program shows real
// message boxes; tests put a recorder in their place.
class MessageBoxPresenter {
 public:
  virtual ~MessageBoxPresenter() = default;
  // A modal box for the whole program with the error icon and one OK button; returns when the
  // user has dismissed it.
  virtual void ShowErrorBox(const QString& text, const QString& caption) = 0;
  // The same box with the check box "この計算では以後表示しない"; returns whether it was ticked.
  virtual bool ShowErrorBoxOfferingToHideTheRest(const QString& text, const QString& caption) = 0;
  // A modal box with the information icon and one OK button.
  virtual void ShowInformationBox(const QString& text, const QString& caption) = 0;
  // The same with the warning icon: the action was done, but what it gave may not be whole.
  virtual void ShowWarningBox(const QString& text, const QString& caption) = 0;
};

// nullptr puts the real message boxes back.
void SetMessageBoxPresenter(MessageBoxPresenter* presenter);

// The error box for an error that ended an action: its message with the closing "." rule,
// under the application's title. A long text that the message quotes is cut.
void ShowErrorMessage(const Exception& error);
void ShowErrorMessage(const QString& message);

// A notice under the application's title: something the user should know that is not an error.
void ShowNotice(const QString& message);
// A warning under the application's title: the action was done, but its result may be wanting
// (a file that may have been cut).
void ShowWarning(const QString& message);

// The check box of the math error box.
QString HideTheRestText();

// The math error boxes of one calculation: "exp: OVERFLOW error" under the program file's name,
// once for every exponential that overflows, until the user ticks HideTheRestText(); the reports
// after that are counted, and Finish says how many were not shown.
class MathErrorBoxes {
 public:
  void Report();
  void Finish();
  int Hidden() const { return hidden_; }

 private:
  bool hideTheRest_ = false;
  int hidden_ = 0;
};

// Whether an error box or a math error box is up now.
bool MessageBoxIsUp();

// Ends the program with status 0 from inside a box: the box closes, no further box is shown,
// and the event loops return.
void QuitFromMessageBox();
