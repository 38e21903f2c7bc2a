#include "ui/app/application.h"

#include <QWidget>

#include "base/exceptions.h"
#include "ui/app/app_icon.h"
#include "ui/app/application_style.h"
#include "ui/app/application_title.h"
#include "ui/app/message_boxes.h"

namespace {

void CancelMouseCapture() {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

// Shows the error being handled, after cancelling the mouse capture. An exception that is not
// one of ours nor a standard one goes on up.
void ShowCurrentError() {
  CancelMouseCapture();
  try {
    throw;
  } catch (const Exception& error) {
    ShowErrorMessage(error);
  } catch (const std::exception& error) {
    ShowErrorMessage(QString::fromLocal8Bit(error.what()));
  }
}

}  // namespace

CarrierApplication::CarrierApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setStyle(new ApplicationStyle);
  setWindowIcon(MakeApplicationIcon());
}

QString CarrierApplication::Title() { return RunningApplicationTitle(); }

QString CarrierApplication::ProgramFileName() { return RunningProgramFileName(); }

// Handlers run their actions through RunAction; this catches whatever else might leave an event
// handler, so that no exception ever crosses the event loop.
bool CarrierApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowCurrentError();
    return true;
  }
}

void RunAction(const std::function<void()>& action) {
  try {
    action();
  } catch (...) {
    ShowCurrentError();
  }
}
