/*
 * Shows a signed quantity on a logarithmic axis by splitting it into magnitudes of positive and
 * negative values, each with its own graph. SetUpHallChart must run once before ShowHall, which
 * addresses the four graphs by the index they were added under. HallPointsOf turns temperatures
 * into the inverse scale of the bottom axis and keeps the signs, which ShowHall needs for the
 * split.
 */
#include "chart_drawing/hall_chart.h"

#include <qcustomplot.h>

#include <cmath>

#include "chart_data/chart_kinds.h"
#include "chart_drawing/chart_style.h"
#include "chart_drawing/chart_view.h"
#include "chart_drawing/keep_translated.h"

namespace {

// The graphs, in the order SetUpHallChart adds them.
enum HallGraph { kModelPositive, kModelNegative, kDataPositive, kDataNegative };

}  // namespace

void SetUpHallChart(QCustomPlot& chart) {
  const ChartKindInfo& info = ChartKindOf(ChartKind::Hall);
  SetUpPlainChart(chart);
  chart.yAxis->setScaleType(QCPAxis::stLogarithmic);
  chart.yAxis->setTicker(QSharedPointer<QCPAxisTickerLog>(new QCPAxisTickerLog));
  // Powers of ten are written as 10 with a raised exponent; the precision of 0 below keeps
  // decimals out of the mantissa.
  chart.yAxis->setNumberFormat(QStringLiteral("eb"));
  chart.yAxis->setNumberPrecision(0);
  const QColor modelColour(0xD5, 0x5E, 0x00), dataColour(0x00, 0x72, 0xB2);
  // The order of these addGraph calls must match HallGraph, since ShowHall finds the graphs by
  // those numbers.
  QCPGraph* positive = chart.addGraph();
  positive->setPen(QPen(modelColour, 1.5));
  QCPGraph* negative = chart.addGraph();
  negative->setPen(QPen(modelColour, 1.5, Qt::DashLine));
  QCPGraph* measuredPositive = chart.addGraph();
  measuredPositive->setLineStyle(QCPGraph::lsNone);
  measuredPositive->setScatterStyle(
      QCPScatterStyle(QCPScatterStyle::ssCircle, dataColour, dataColour, 6));
  QCPGraph* measuredNegative = chart.addGraph();
  measuredNegative->setLineStyle(QCPGraph::lsNone);
  measuredNegative->setScatterStyle(
      QCPScatterStyle(QCPScatterStyle::ssCircle, dataColour, Qt::white, 6));
  chart.legend->setVisible(true);
  chart.legend->setFont(AxisFont());
  chart.axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);
  // The titles and legend names are set only in this callback, which keeps plain pointers to the
  // graphs: they must stay on the chart as long as it can run.
  KeepTranslated(&chart, [&chart, &info, positive, negative, measuredPositive, measuredNegative] {
    SetChartTitle(chart, ChartText(info.title));
    SetAxisTitle(*chart.yAxis, ChartText(info.leftAxisTitle),
                 ChartText(info.publicationLeftAxisTitle));
    positive->setName(QCoreApplication::translate("HallChart", "モデル, R_H > 0 (正孔)"));
    negative->setName(QCoreApplication::translate("HallChart", "モデル, R_H < 0 (電子)"));
    measuredPositive->setName(QCoreApplication::translate("HallChart", "測定, R_H > 0"));
    measuredNegative->setName(QCoreApplication::translate("HallChart", "測定, R_H < 0"));
    chart.replot(QCustomPlot::rpQueuedReplot);
  });
}

HallPoints HallPointsOf(const std::vector<double>& T, const std::vector<double>& hallCoefficient) {
  HallPoints points;
  // Stops at the shorter list. Temperatures must not be 0; 250 K becomes x = 4.
  for (std::size_t i = 0; i < T.size() && i < hallCoefficient.size(); ++i) {
    points.x.push_back(1000 / T[i]);
    points.hallCoefficient.push_back(hallCoefficient[i]);
  }
  return points;
}

void ShowHall(QCustomPlot& chart, const HallPoints& model, const HallPoints& measured) {
  // A curve is split where its sign changes; NaN breaks the line between the parts.
  const auto split = [](const HallPoints& points, bool positive, bool line) {
    QVector<double> x, y;
    for (std::size_t i = 0; i < points.x.size(); ++i) {
      const double value = points.hallCoefficient[i];
      // Zero goes to neither graph, as a logarithmic axis has no place for it. The other values
      // are plotted by magnitude, the graph itself telling the sign.
      if ((value > 0) == positive && value != 0) {
        x.append(points.x[i]);
        y.append(std::abs(value));
      } else if (line && !y.isEmpty() && !std::isnan(y.back())) {
        // One NaN per gap, and none before the first point of this sign: values 5, -3, -2, 4 give
        // 5, NaN, 4 for the positive line and 3, 2, NaN for the negative one. The points must run
        // in order of x, up or down, because setData sorts by x and would otherwise move the
        // breaks. Markers are not joined, so measured points need no NaN.
        x.append(points.x[i]);
        y.append(std::nan(""));
      }
    }
    return std::pair{x, y};
  };
  const auto set = [&chart](int graph, const std::pair<QVector<double>, QVector<double>>& data) {
    chart.graph(graph)->setData(data.first, data.second);
  };
  set(kModelPositive, split(model, true, true));
  set(kModelNegative, split(model, false, true));
  set(kDataPositive, split(measured, true, false));
  set(kDataNegative, split(measured, false, false));
  // The legend names the curves that have points, in the graphs' order, however often the chart
  // is shown again.
  for (int graph = 0; graph < chart.graphCount(); ++graph) chart.graph(graph)->removeFromLegend();
  for (int graph = 0; graph < chart.graphCount(); ++graph) {
    const bool empty = chart.graph(graph)->data()->isEmpty();
    // Hiding an empty graph also keeps it out of the rescaling below, which is asked to look at
    // visible graphs only.
    chart.graph(graph)->setVisible(!empty);
    if (!empty) chart.graph(graph)->addToLegend();
  }
  chart.rescaleAxes(true);
  // A factor of two of room above and below, on the logarithmic axis.
  const QCPRange range = chart.yAxis->range();
  // Dividing rather than subtracting keeps the lower end positive and gives equal room at both
  // ends: 10 to 1000 becomes 5 to 2000.
  chart.yAxis->setRange(range.lower / 2, range.upper * 2);
  chart.replot();
}
