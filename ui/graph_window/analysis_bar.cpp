/*
 * Builds the tool rows above the charts and words them, without connecting a signal to any of the
 * tools. The constructor creates the widgets, stores in the lists' item data the numbers that go
 * with each choice, and lays everything out. ShowTexts then supplies the wording, reading that
 * item data back to label the image sizes, so the items must exist before it runs.
 */
#include "ui/graph_window/analysis_bar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "chart_drawing/keep_translated.h"
#include "chart_drawing/picture_size.h"
#include "ui/app/translated_list.h"

AnalysisBar::AnalysisBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("AnalysisBar"));
  LogScale = new QCheckBox(this);
  XAxis = NewTranslatedList(this);
  XAxis->addItem(QStringLiteral("1000/T"));
  XAxis->addItem(QStringLiteral("T [K]"));
  Publication = new QCheckBox(this);
  AutoUpdate = new QCheckBox(this);
  BandEdges = new QCheckBox(this);
  Keep = new QPushButton(this);
  Clear = new QPushButton(this);
  FitPower = NewTranslatedList(this);
  // The power travels as item data, a double, so the displayed text need not be parsed: "a = 3/4"
  // carries 0.75.
  FitPower->addItem(QStringLiteral("a = 0"), 0.0);
  FitPower->addItem(QStringLiteral("a = 3/4"), 0.75);
  FitPower->addItem(QStringLiteral("a = 3/2"), 1.5);
  PngScale = NewTranslatedList(this);
  // These items start without text because their wording depends on the language; ShowTexts
  // derives it from the scale stored here.
  for (int scale : {1, 2, 3}) PngScale->addItem(QString(), scale);
  // A journal's column widths, at 300 dpi for PNG and SVG; the height in the chart's proportion.
  for (const double width : {kOneColumnMillimetres, kTwoColumnMillimetres}) {
    // A column width also gets the plain scale 1, so the default item data holds a number for
    // every entry. What marks it as a printed size is the second role, which the three PNG scales
    // leave unset.
    PngScale->addItem(QString(), 1);
    PngScale->setItemData(PngScale->count() - 1, width, kPrintedWidthRole);
  }
  SaveImage = new QPushButton(this);
  Outdated = new QLabel(this);
  Outdated->setObjectName(QStringLiteral("Outdated"));
  Outdated->hide();

  // Two rows, so that every tool reads whole at the window's width: how the charts are drawn,
  // then what is done with them.
  auto* view = new QHBoxLayout;
  view->addWidget(LogScale);
  auto* xAxisLabel = new QLabel(this);
  view->addWidget(xAxisLabel);
  view->addWidget(XAxis);
  auto* slopeLabel = new QLabel(this);
  view->addWidget(slopeLabel);
  view->addWidget(FitPower);
  view->addWidget(AutoUpdate);
  view->addWidget(Publication);
  view->addStretch();
  auto* actions = new QHBoxLayout;
  actions->addWidget(Keep);
  actions->addWidget(Clear);
  actions->addWidget(BandEdges);
  actions->addWidget(Outdated);
  actions->addStretch();
  actions->addWidget(PngScale);
  actions->addWidget(SaveImage);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 4, 8, 0);
  layout->setSpacing(4);
  layout->addLayout(view);
  layout->addLayout(actions);

  // The two row labels are not members, so the lambda captures their pointers; as children of the
  // bar they live as long as it does.
  KeepTranslated(this, [this, xAxisLabel, slopeLabel] { ShowTexts(*xAxisLabel, *slopeLabel); });
}

// The bar's texts in the language in force.
void AnalysisBar::ShowTexts(QLabel& xAxisLabel, QLabel& slopeLabel) {
  LogScale->setText(tr("対数目盛"));
  Publication->setText(tr("論文用の書式"));
  Publication->setToolTip(
      tr("ひとつのゴシック体、印刷の大きさに合わせた文字と線、10 "
         "の累乗の目盛、上付きの単位で描きます"));
  AutoUpdate->setText(tr("自動更新"));
  AutoUpdate->setToolTip(tr("計算開始のたびにグラフを描き直します"));
  BandEdges->setText(tr("バンド端を表示"));
  BandEdges->setToolTip(
      tr("フェルミ準位のグラフに Ec, Ev, Ei とドナー・アクセプタの準位を描きます"));
  Keep->setText(tr("比較用に保持"));
  Clear->setText(tr("クリア"));
  FitPower->setToolTip(
      tr("対数目盛の密度のグラフで Shift を押しながら 2 か所をクリックすると、その間の点で "
         "ln(密度/T^a) を 1/kT に対して最小二乗で当てはめ、傾きをエネルギー [meV] で示します"));
  // Only the texts change here, so the items' order, data and the current choice survive a change
  // of language. An entry with scale 2 and no width reads "PNG 2 倍".
  for (int index = 0; index < PngScale->count(); ++index) {
    const QVariant printed = PngScale->itemData(index, kPrintedWidthRole);
    // The exact comparison of doubles holds because the stored width is the constant itself, not a
    // computed value. Any width other than the one-column one is labelled as 2 columns, so a third
    // width would need its own case.
    PngScale->setItemText(index, printed.isValid()
                                     ? tr("%1 列 (%2 mm)")
                                           .arg(printed.toDouble() == kOneColumnMillimetres ? 1 : 2)
                                           .arg(printed.toDouble())
                                     : tr("PNG %1 倍").arg(PngScale->itemData(index).toInt()));
  }
  SaveImage->setText(tr("画像として保存"));
  Outdated->setText(tr("⚠ 表より古いグラフです"));
  Outdated->setToolTip(tr("表を計算し直したか読み込みました。グラフを表示で描き直します"));
  xAxisLabel.setText(tr("横軸"));
  slopeLabel.setText(tr("傾き"));
}
