#pragma once

#include <QIdentityProxyModel>

// The columns of a file dialog's detail view in Japanese whatever the desktop's language: the
// type as "フォルダー" or "TXT ファイル", the date as "2026/12/15 09:41". Qt's own texts there
// follow the desktop's language and its long date form, which the column cut to "15 Dec...:35".
class JapaneseFileColumns : public QIdentityProxyModel {
  Q_OBJECT

 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override;

  static constexpr int kTypeColumn = 2;
  static constexpr int kDateColumn = 3;
};

class QFileDialog;

// Puts the Japanese columns into a dialog (which must be Qt's own) and sizes the dialog and its
// columns so that every column reads whole.
void ShowJapaneseFileColumns(QFileDialog& dialog);
