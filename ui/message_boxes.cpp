/*
 * Shows the application's error boxes through one replaceable presenter. ErrorMessage and math
 * error calls alike go through Presenter(), which picks the installed object or else the real Qt
 * box. The installed pointer is not owned, so the object must outlive its use here or be taken out
 * with nullptr first.
 */
#include "ui/message_boxes.h"

#include <QMessageBox>

#include "base/error_text.h"
#include "base/exceptions.h"
#include "carrier/bounded_exp.h"
#include "ui/application.h"

namespace {

class RealMessageBoxes : public MessageBoxPresenter {
 public:
  void ShowErrorBox(const QString& text, const QString& caption) override {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
  }
};

MessageBoxPresenter* installedPresenter = nullptr;

MessageBoxPresenter& Presenter() {
  // Constructed on the first call, even when another presenter is installed.
  static RealMessageBoxes real;
  return installedPresenter != nullptr ? *installedPresenter : real;
}

}  // namespace

void SetMessageBoxPresenter(MessageBoxPresenter* presenter) { installedPresenter = presenter; }

void ShowErrorMessage(const Exception& error) {
  ShowErrorMessage(QString::fromStdString(error.Message()));
}

void ShowErrorMessage(const QString& message) {
  const QString text = QString::fromStdString(ErrorBoxText(message.toStdString()));
  Presenter().ShowErrorBox(text, CarrierApplication::Title());
}

void ShowMathErrorBox() {
  Presenter().ShowErrorBox(QString::fromLatin1(kExpOverflowText),
                           CarrierApplication::ProgramFileName());
}
