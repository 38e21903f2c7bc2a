/*
 * Builds the graph window and passes results on to its charts. Three tabs come from the form and
 * the fourth is added in code; the constructor sets up all four charts, so the Show methods have
 * only data to replace. The points are kept here, while the ionized fractions are merely passed
 * through.
 */
#include "ui/Unit2.h"

#include <qcustomplot.h>

#include "carrier/model_calculation.h"
#include "ui/chart_view.h"
#include "ui/ionization_chart.h"
#include "ui_Unit2.h"

TForm2* Form2 = nullptr;

namespace {
constexpr int kLeft = 330;
constexpr int kTop = 169;
}  // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::TForm2>()) {
  // setupUi creates the widgets, so the pointers below can be copied only after it.
  ui_->setupUi(this);
  PageControl1 = ui_->PageControl1;
  TabSheet1 = ui_->TabSheet1;
  TabSheet2 = ui_->TabSheet2;
  TabSheet3 = ui_->TabSheet3;
  Chart1 = ui_->Chart1;
  Chart2 = ui_->Chart2;
  Chart3 = ui_->Chart3;
  Series1 = SetUpChart(*Chart1, {QStringLiteral("フェルミ順位の温度依存性"),
                                 QStringLiteral("エネルギー準位[eV]"), AxisLabelPattern::Grouped});
  Series2 = SetUpChart(*Chart2, {QStringLiteral("電子密度の温度依存性"),
                                 QStringLiteral("密度[cm-3]"), AxisLabelPattern::Scientific});
  Series3 = SetUpChart(*Chart3, {QStringLiteral("正孔の温度依存性"), QStringLiteral("密度[cm-3]"),
                                 AxisLabelPattern::Scientific});
  TabSheet4 = new QWidget;
  TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
  PageControl1->addTab(TabSheet4, QStringLiteral("イオン化率"));
  Chart4 = new QCustomPlot(TabSheet4);
  Chart4->setObjectName(QStringLiteral("Chart4"));
  // Chart4 is in no layout, so it takes its place and size from Chart1.
  Chart4->setGeometry(Chart1->geometry());
  SetUpIonizationChart(*Chart4);
  move(kLeft, kTop);
  // Closing the main window ends the program even while this window is open.
  setAttribute(Qt::WA_QuitOnClose, false);
}

// Defined here, where Ui::TForm2 is a complete type, as the unique_ptr needs to delete it.
TForm2::~TForm2() = default;

void TForm2::ShowPoints(PlotPoints points) {
  // The charts are drawn from the member, since the parameter has been moved from.
  points_ = std::move(points);
  ShowSeries(*Chart1, *Series1, points_.fermiLevel);
  ShowSeries(*Chart2, *Series2, points_.electrons);
  ShowSeries(*Chart3, *Series3, points_.holes);
}

void TForm2::ShowIonizedFractions(const IonizedFractions* fractions) {
  ShowIonization(*Chart4, fractions);
}
