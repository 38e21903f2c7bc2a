/*
 * Makes the file dialogs for result files and runs them. The name last confirmed is kept on the
 * dialog itself as a property, which ChooseFile reads and writes and RemadeResultFileDialog copies
 * over. ChooseFile shows the dialog through RunFileDialog, which asks the one runner shared by the
 * whole process.
 */
#include "ui/main_window/result_file_dialog.h"

#include <QCoreApplication>
#include <QFile>

#include "chart_drawing/keep_translated.h"
#include "ui/main_window/file_dialog_columns.h"

namespace {

const char* const kRememberedName = "rememberedFileName";

// Hands out a reference, so that SetFileDialogRunner replaces the very runner RunFileDialog calls.
FileDialogRunner& Runner() {
  static FileDialogRunner runner;
  return runner;
}

}  // namespace

QFileDialog* MakeResultFileDialog(QWidget* parent, QFileDialog::AcceptMode mode) {
  auto* dialog = new QFileDialog(parent);
  dialog->setAcceptMode(mode);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setDefaultSuffix(QStringLiteral("txt"));
  KeepTranslated(dialog, [dialog] {
    dialog->setNameFilter(
        QCoreApplication::translate("ResultFileDialog", "テキストファイル(*.txt)"));
  });
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  // Qt's own dialog, so that it looks and behaves the same on every desktop.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  // Comes after DontUseNativeDialog, since the columns need Qt's own dialog.
  ShowJapaneseFileColumns(*dialog);
  return dialog;
}

// The pointer passed in is dead afterwards; the caller must go on with the returned one.
QFileDialog* RemadeResultFileDialog(QFileDialog* dialog) {
  if (dialog == nullptr) return nullptr;
  QFileDialog* remade = MakeResultFileDialog(dialog->parentWidget(), dialog->acceptMode());
  remade->setProperty(kRememberedName, dialog->property(kRememberedName));
  delete dialog;
  return remade;
}

// Before a first confirmation the property is unset and selects an empty name.
std::optional<std::string> ChooseFile(QFileDialog& dialog) {
  dialog.selectFile(dialog.property(kRememberedName).toString());
  if (!RunFileDialog(dialog) || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString chosen = dialog.selectedFiles().constFirst();
  dialog.setProperty(kRememberedName, chosen);
  return QFile::encodeName(chosen).toStdString();
}

// An empty std::function tests false, which leads to the modal exec.
bool RunFileDialog(QFileDialog& dialog) {
  return Runner() ? Runner()(dialog) : dialog.exec() == QDialog::Accepted;
}

void SetFileDialogRunner(FileDialogRunner runner) { Runner() = std::move(runner); }
