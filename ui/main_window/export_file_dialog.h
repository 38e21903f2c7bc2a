#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// The save dialog of an export (CSV data, chart pictures): Qt's own dialog with the Japanese
// columns and size of the result file dialogs, the given filters ("PDF (*.pdf)"), and a question
// before an existing file is replaced. A name without an extension gets the extension of the
// filter chosen. Run by the same runner as the result file dialogs; nothing when cancelled.
std::optional<QString> ChooseExportFile(QWidget* parent, const QString& caption,
                                        const QStringList& filters);

// `path` with the first extension of `filter` added when its file name has none.
QString WithFilterSuffix(const QString& path, const QString& filter);
