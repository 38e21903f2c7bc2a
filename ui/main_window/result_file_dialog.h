#pragma once

#include <QFileDialog>
#include <functional>
#include <optional>
#include <string>

// A dialog for result files: "txt" added to a name without an extension, the one filter
// "テキストファイル(*.txt)", no question before an existing file is replaced, and the open
// dialog takes names of files that do not exist (the action then says so).
QFileDialog* MakeResultFileDialog(QWidget* parent, QFileDialog::AcceptMode mode);

// The same dialog made again in the language now in force (Qt's file dialog names its places,
// "Computer" or "コンピュータ", once, when made), keeping the name last confirmed in it; the old
// one is deleted. Nothing for nothing.
QFileDialog* RemadeResultFileDialog(QFileDialog* dialog);

// Shows the dialog with the name last confirmed in it; the chosen path in the file system's
// encoding, or nothing when the user cancels (the remembered name then stays).
std::optional<std::string> ChooseFile(QFileDialog& dialog);

// How a dialog is run: true when the user confirmed a name. The program runs it modally;
// tests answer it in its place. An empty runner puts the modal run back.
using FileDialogRunner = std::function<bool(QFileDialog& dialog)>;
void SetFileDialogRunner(FileDialogRunner runner);
bool RunFileDialog(QFileDialog& dialog);
