/*
 * Builds the About text as rich text and shows it in a message box.
 */
#include "ui/dialogs/about_box.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "base/version.h"

QString AboutText() {
  // The version is filled in after the translation is looked up, so every translation must keep
  // %1.
  return QCoreApplication::translate(
             "AboutBox",
             "<p><b>キャリア統計計算機</b> バージョン %1</p>"
             "<p>半導体のフェルミ準位と電子・正孔密度を温度の関数として計算します。</p>"
             "<p>MIT ライセンス (MIT License) のもとで配布されています。</p>")
      .arg(QString::fromLatin1(kCarrierVersion));
}

void ShowAboutBox(QWidget* parent) {
  QMessageBox::about(parent, QCoreApplication::translate("AboutBox", "バージョン情報"),
                     AboutText());
}
