#pragma once

#include <QApplication>
#include <functional>

// The application object: its title, icon and style, and the one place where an error that
// leaves an event handler is caught and shown. Its language is chosen by UseLanguage.
class CarrierApplication : public QApplication {
  Q_OBJECT

 public:
  CarrierApplication(int& argc, char** argv);

  // The title derived from the program file's name: the caption of every error box.
  static QString Title();
  // The program file's name with its extension: the caption of the math error box.
  static QString ProgramFileName();

  bool notify(QObject* receiver, QEvent* event) override;
};

// Runs one action (a button's handler). An error that leaves it ends the action there: the
// mouse capture is cancelled and the error box shows the message; what the action did before
// stays done, and the program carries on.
void RunAction(const std::function<void()>& action);
