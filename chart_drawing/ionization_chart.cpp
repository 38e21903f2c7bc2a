/*
 * Plots the ionized fractions of donors and acceptors, or a notice in their place when there are
 * none to show. SetUpIonizationChart runs once and makes the two graphs, the legend and the hidden
 * notice; ShowIonization then refills them on each call, finding the graphs by index and the
 * notice by its object name. It also chooses the scale, ticker, legend place and vertical range
 * anew each time, so a vertical zoom made with the mouse lasts only until the next call.
 */
#include "chart_drawing/ionization_chart.h"

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

#include "carrier/calculation_request.h"
#include "chart_data/chart_kinds.h"
#include "chart_drawing/chart_style.h"
#include "chart_drawing/chart_view.h"
#include "chart_drawing/keep_translated.h"

namespace {

// Items are child objects of their chart, so the name finds them; it must match the one given in
// SetUpIonizationChart, and before that call the result is null.
QCPItemText* Notice(QCustomPlot& chart) {
  return chart.findChild<QCPItemText*>(QStringLiteral("IonizationNotice"));
}

}  // namespace

void SetUpIonizationChart(QCustomPlot& chart) {
  const ChartKindInfo& info = ChartKindOf(ChartKind::Ionization);
  SetUpPlainChart(chart);
  chart.yAxis->setRange(0, 1.05);
  chart.setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
  // Donors first, then acceptors: ShowIonization takes them as graphs 0 and 1.
  QCPGraph* donors = chart.addGraph();
  donors->setPen(QPen(QColor(0x00, 0x72, 0xB2), 1.5));
  QCPGraph* acceptors = chart.addGraph();
  acceptors->setPen(QPen(QColor(0x00, 0x9E, 0x73), 1.5));
  chart.legend->setVisible(true);
  chart.legend->setFont(AxisFont());
  chart.axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignBottom | Qt::AlignRight);
  auto* notice = new QCPItemText(&chart);
  notice->setObjectName(QStringLiteral("IonizationNotice"));
  notice->position->setType(QCPItemPosition::ptAxisRectRatio);
  notice->position->setCoords(0.5, 0.5);
  notice->setFont(AxisFont());
  notice->setVisible(false);
  // The notice gets its text here even while hidden, so ShowIonization only has to switch its
  // visibility.
  KeepTranslated(&chart, [&chart, &info, donors, acceptors, notice] {
    SetChartTitle(chart, ChartText(info.title));
    SetAxisTitle(*chart.yAxis, ChartText(info.leftAxisTitle),
                 ChartText(info.publicationLeftAxisTitle));
    donors->setName(QCoreApplication::translate("IonizationChart", "ΣN⁺/ΣND (ドナー)"));
    acceptors->setName(QCoreApplication::translate("IonizationChart", "ΣN⁻/ΣNA (アクセプタ)"));
    notice->setText(QCoreApplication::translate(
        "IonizationChart",
        "イオン化率は計算した表にだけあります (ファイルから読み込んだ表にはありません)"));
    chart.replot(QCustomPlot::rpQueuedReplot);
  });
}

void ShowIonization(QCustomPlot& chart, const IonizedFractions* fractions, bool log) {
  const auto toVector = [](const std::vector<double>& values) {
    return QVector<double>(values.begin(), values.end());
  };
  QCPGraph* donors = chart.graph(0);
  QCPGraph* acceptors = chart.graph(1);
  // Without fractions the curves are emptied and the bottom axis keeps its last range, as there is
  // nothing to fit it to.
  if (fractions == nullptr) {
    donors->data()->clear();
    acceptors->data()->clear();
  } else {
    const QVector<double> x = toVector(fractions->x);
    // x and values are emptied together, so that a missing kind of dopant gives an empty graph and
    // not keys without values.
    donors->setData(fractions->hasDonors ? x : QVector<double>(),
                    fractions->hasDonors ? toVector(fractions->donors) : QVector<double>());
    acceptors->setData(
        fractions->hasAcceptors ? x : QVector<double>(),
        fractions->hasAcceptors ? toVector(fractions->acceptors) : QVector<double>());
    chart.xAxis->rescale();
  }
  Notice(chart)->setVisible(fractions == nullptr);
  chart.yAxis->setScaleType(log ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
  // Fractions below a thousandth need the scientific labels on a logarithmic axis.
  chart.yAxis->setTicker(MakeAxisTicker(
      chart,
      log ? AxisLabelPattern::Scientific : ChartKindOf(ChartKind::Ionization).leftAxisPattern,
      log));
  // The fractions run along the top (ionized) and the bottom (frozen out) of a logarithmic axis;
  // its legend stands between them.
  chart.axisRect()->insetLayout()->setInsetAlignment(
      0, Qt::AlignRight | (log ? Qt::AlignVCenter : Qt::AlignBottom));
  if (log) {
    // Starting from 1 gives an axis from 0.1 when no point is above 0. Zeros are passed over,
    // having no logarithm.
    double smallest = 1;
    for (const QCPGraph* graph : {donors, acceptors}) {
      for (const QCPGraphData& point : *graph->data()) {
        if (point.value > 0) smallest = std::min(smallest, point.value);
      }
    }
    // Whole decades, so that the ticks fall on powers of ten, and one below a fraction that
    // ends on a power of ten (the compensation NA/ND, say).
    const double decade = std::floor(std::log10(std::max(smallest, 1e-300)) - 0.05);
    // A smallest fraction of 0.003 has the logarithm -2.52 and gives a lower end of 0.001. Exactly
    // 0.01 gives -2 - 0.05, which rounds down to -3 and so also 0.001, instead of lying on the
    // axis. The upper end of 1.5 keeps full ionization clear of the frame.
    chart.yAxis->setRange(std::pow(10.0, decade), 1.5);
  } else {
    chart.yAxis->setRange(0, 1.05);
  }
  chart.replot();
}
