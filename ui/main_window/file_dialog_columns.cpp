/*
 * Replaces the text of two columns in Qt's file dialog and fixes the widths around them. The proxy
 * sits between the dialog's file system model and its detail view, answers display requests for
 * type and date from the file's QFileInfo, and passes everything else through.
 * ShowJapaneseFileColumns installs it and then sizes the view.
 */
#include "ui/main_window/file_dialog_columns.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QSplitter>
#include <QTreeView>

namespace {

// Wide enough for the name, "1023.99 KiB", "TXT ファイル" and "2026/12/15 09:41" side by side.
constexpr QSize kDialogSize(760, 440);
constexpr int kSizeWidth = 90;
constexpr int kTypeWidth = 110;
constexpr int kDateWidth = 130;
constexpr int kSidebarWidth = 130;  // "コンピューター" and a folder name

}  // namespace

QVariant JapaneseFileColumns::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || (index.column() != kTypeColumn && index.column() != kDateColumn)) {
    return QIdentityProxyModel::data(index, role);
  }
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  if (files == nullptr) return QIdentityProxyModel::data(index, role);
  // The index belongs to this proxy, while fileInfo() takes one of the source model, hence the
  // mapping.
  const QFileInfo info = files->fileInfo(mapToSource(index));
  if (index.column() == kDateColumn) {
    return info.lastModified().toString(QStringLiteral("yyyy/MM/dd HH:mm"));
  }
  // Folders are settled before the suffix is read, so a folder "run.txt" is not labelled "TXT
  // ファイル".
  if (info.isDir()) return QCoreApplication::translate("FileDialogColumns", "フォルダー");
  const QString suffix = info.suffix().toUpper();
  return suffix.isEmpty()
             ? QCoreApplication::translate("FileDialogColumns", "ファイル")
             : QCoreApplication::translate("FileDialogColumns", "%1 ファイル").arg(suffix);
}

void ShowJapaneseFileColumns(QFileDialog& dialog) {
  // The dialog is the proxy's parent and deletes it.
  dialog.setProxyModel(new JapaneseFileColumns(&dialog));
  dialog.setViewMode(QFileDialog::Detail);
  dialog.resize(kDialogSize);
  if (auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    // The name column takes what the fixed ones leave: of 760 pixels, 130 go to the sidebar and
    // 330 to size, type and date, so about 300 remain.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->resizeSection(1, kSizeWidth);
    header->resizeSection(JapaneseFileColumns::kTypeColumn, kTypeWidth);
    header->resizeSection(JapaneseFileColumns::kDateColumn, kDateWidth);
  }
  if (auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"))) {
    splitter->setSizes({kSidebarWidth, kDialogSize.width() - kSidebarWidth});
  }
}
