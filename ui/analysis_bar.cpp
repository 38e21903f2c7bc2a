/*
 * Builds the tool bar for the charts: the constructor makes the controls, then arranges them in
 * two rows. Nothing is connected here, so a control acts only through code that reads it or
 * listens to it. Choices that stand for a number carry it as item data beside their Japanese text.
 */
#include "ui/analysis_bar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/picture_size.h"

AnalysisBar::AnalysisBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("AnalysisBar"));
  LogScale = new QCheckBox(QStringLiteral("対数目盛"), this);
  // These two entries carry no data, so they are told apart by index: 0 for 1000/T, 1 for T.
  XAxis = new QComboBox(this);
  XAxis->addItem(QStringLiteral("1000/T"));
  XAxis->addItem(QStringLiteral("T [K]"));
  Publication = new QCheckBox(QStringLiteral("論文用の書式"), this);
  Publication->setToolTip(
      QStringLiteral("ひとつのゴシック体、印刷の大きさに合わせた文字と線、10 "
                     "の累乗の目盛、上付きの単位で描きます"));
  AutoUpdate = new QCheckBox(QStringLiteral("自動更新"), this);
  AutoUpdate->setToolTip(QStringLiteral("計算開始のたびにグラフを描き直します"));
  BandEdges = new QCheckBox(QStringLiteral("バンド端を表示"), this);
  BandEdges->setToolTip(
      QStringLiteral("フェルミ準位のグラフに Ec, Ev, Ei とドナー・アクセプタの準位を描きます"));
  Keep = new QPushButton(QStringLiteral("比較用に保持"), this);
  Clear = new QPushButton(QStringLiteral("クリア"), this);
  // The data is the exponent a of T^a as a double, so "a = 3/4" holds 0.75; the first entry, a =
  // 0, is current at the start.
  FitPower = new QComboBox(this);
  FitPower->addItem(QStringLiteral("a = 0"), 0.0);
  FitPower->addItem(QStringLiteral("a = 3/4"), 0.75);
  FitPower->addItem(QStringLiteral("a = 3/2"), 1.5);
  FitPower->setToolTip(QStringLiteral(
      "対数目盛の密度のグラフで Shift を押しながら 2 か所をクリックすると、その間の点で "
      "ln(密度/T^a) を 1/kT に対して最小二乗で当てはめ、傾きをエネルギー [meV] で示します"));
  PngScale = new QComboBox(this);
  for (int scale : {1, 2, 3}) PngScale->addItem(QStringLiteral("PNG %1 倍").arg(scale), scale);
  // A journal's column widths, at 300 dpi for PNG and SVG; the height in the chart's proportion.
  for (const double width : {kOneColumnMillimetres, kTwoColumnMillimetres}) {
    // The column entries hold 1 as their ordinary data, where the entries above hold their scale.
    // The comparison is exact because width is a copy of the constant itself.
    PngScale->addItem(
        QStringLiteral("%1 列 (%2 mm)").arg(width == kOneColumnMillimetres ? 1 : 2).arg(width), 1);
    // count() - 1 is the entry just added, index 3 and then 4. Entries 0 to 2 have nothing under
    // kPrintedWidthRole, which tells a plain scale from a printed width.
    PngScale->setItemData(PngScale->count() - 1, width, kPrintedWidthRole);
  }
  SaveImage = new QPushButton(QStringLiteral("画像として保存"), this);

  // Two rows, so that every tool reads whole at the window's width: how the charts are drawn,
  // then what is done with them.
  auto* view = new QHBoxLayout;
  view->addWidget(LogScale);
  view->addWidget(new QLabel(QStringLiteral("横軸"), this));
  view->addWidget(XAxis);
  view->addWidget(new QLabel(QStringLiteral("傾き"), this));
  view->addWidget(FitPower);
  view->addWidget(AutoUpdate);
  view->addWidget(Publication);
  view->addStretch();
  auto* actions = new QHBoxLayout;
  actions->addWidget(Keep);
  actions->addWidget(Clear);
  actions->addWidget(BandEdges);
  // The stretch takes up the spare width and so pushes the picture tools to the right edge.
  actions->addStretch();
  actions->addWidget(PngScale);
  actions->addWidget(SaveImage);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 4, 8, 0);
  layout->setSpacing(4);
  layout->addLayout(view);
  layout->addLayout(actions);
}
