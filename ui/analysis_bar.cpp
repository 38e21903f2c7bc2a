#include "ui/analysis_bar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

AnalysisBar::AnalysisBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("AnalysisBar"));
  LogScale = new QCheckBox(QStringLiteral("対数目盛"), this);
  XAxis = new QComboBox(this);
  XAxis->addItem(QStringLiteral("1000/T"));
  XAxis->addItem(QStringLiteral("T [K]"));
  AutoUpdate = new QCheckBox(QStringLiteral("自動更新"), this);
  AutoUpdate->setToolTip(QStringLiteral("計算開始のたびにグラフを描き直します"));
  Keep = new QPushButton(QStringLiteral("比較用に保持"), this);
  Clear = new QPushButton(QStringLiteral("クリア"), this);
  FitPower = new QComboBox(this);
  FitPower->addItem(QStringLiteral("a = 0"), 0.0);
  FitPower->addItem(QStringLiteral("a = 3/4"), 0.75);
  FitPower->addItem(QStringLiteral("a = 3/2"), 1.5);
  FitPower->setToolTip(QStringLiteral(
      "対数目盛の密度のグラフで Shift を押しながら 2 か所をクリックすると、その間の点で "
      "ln(密度/T^a) を 1/kT に対して最小二乗で当てはめ、傾きをエネルギー [meV] で示します"));
  PngScale = new QComboBox(this);
  for (int scale : {1, 2, 3}) PngScale->addItem(QStringLiteral("PNG %1 倍").arg(scale), scale);
  SaveImage = new QPushButton(QStringLiteral("画像として保存"), this);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 4, 8, 0);
  layout->addWidget(LogScale);
  layout->addWidget(new QLabel(QStringLiteral("横軸"), this));
  layout->addWidget(XAxis);
  layout->addWidget(AutoUpdate);
  layout->addWidget(Keep);
  layout->addWidget(Clear);
  layout->addWidget(new QLabel(QStringLiteral("傾き"), this));
  layout->addWidget(FitPower);
  layout->addStretch();
  layout->addWidget(PngScale);
  layout->addWidget(SaveImage);
}
