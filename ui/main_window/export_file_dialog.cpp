#include "ui/main_window/export_file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

#include "ui/main_window/file_dialog_columns.h"
#include "ui/main_window/result_file_dialog.h"

namespace {

// "png" from "PNG 画像 (*.png)"; empty when the filter names no extension.
QString FilterSuffix(const QString& filter) {
  static const QRegularExpression kFirstPattern(QStringLiteral(R"(\(\*\.([A-Za-z0-9]+))"));
  const QRegularExpressionMatch match = kFirstPattern.match(filter);
  return match.hasMatch() ? match.captured(1) : QString();
}

}  // namespace

QString WithFilterSuffix(const QString& path, const QString& filter) {
  const QString suffix = FilterSuffix(filter);
  if (path.isEmpty() || suffix.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
  return path + QLatin1Char('.') + suffix;
}

std::optional<QString> ChooseExportFile(QWidget* parent, const QString& caption,
                                        const QStringList& filters) {
  QFileDialog dialog(parent, caption);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(filters);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  ShowJapaneseFileColumns(dialog);
  // The dialog adds the suffix itself, so that its question before replacing a file asks about
  // the name that is written.
  dialog.setDefaultSuffix(FilterSuffix(filters.value(0)));
  QObject::connect(
      &dialog, &QFileDialog::filterSelected, &dialog,
      [&dialog](const QString& filter) { dialog.setDefaultSuffix(FilterSuffix(filter)); });
  if (!RunFileDialog(dialog)) return std::nullopt;
  // The filter may have been chosen without the signal (programmatically).
  dialog.setDefaultSuffix(FilterSuffix(dialog.selectedNameFilter()));
  if (dialog.selectedFiles().isEmpty()) return std::nullopt;
  return WithFilterSuffix(dialog.selectedFiles().constFirst(), dialog.selectedNameFilter());
}
