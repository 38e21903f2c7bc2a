#include "chart_drawing/loglog_chart.h"

#include <qcustomplot.h>

#include <cmath>

#include "chart_drawing/chart_style.h"
#include "chart_drawing/chart_view.h"
#include "chart_drawing/legend_placement.h"

namespace {

// The Okabe-Ito palette, which stays apart for readers who do not see every colour.
const QColor kColours[] = {QColor(0x00, 0x72, 0xB2), QColor(0xD5, 0x5E, 0x00),
                           QColor(0x00, 0x9E, 0x73), QColor(0xCC, 0x79, 0xA7),
                           QColor(0xE6, 0x9F, 0x00), QColor(0x56, 0xB4, 0xE9)};

void MakeLogarithmic(QCPAxis& axis) {
  axis.setScaleType(QCPAxis::stLogarithmic);
  axis.setTicker(QSharedPointer<QCPAxisTickerLog>(new QCPAxisTickerLog));
  axis.setNumberFormat(QStringLiteral("eb"));
  axis.setNumberPrecision(0);
}

}  // namespace

void ShowLogLogChart(QCustomPlot& chart, const LogLogAxes& axes,
                     const std::vector<LogLogCurve>& curves) {
  SetUpPlainChart(chart);
  SetChartTitle(chart, axes.title);
  SetAxisTitle(*chart.xAxis, axes.xTitle, axes.xTitle);
  SetAxisTitle(*chart.yAxis, axes.yTitle, axes.yTitle);
  MakeLogarithmic(*chart.xAxis);
  if (axes.logY) MakeLogarithmic(*chart.yAxis);
  for (std::size_t c = 0; c < curves.size(); ++c) {
    const LogLogCurve& curve = curves[c];
    const std::size_t index = curve.colour >= 0 ? static_cast<std::size_t>(curve.colour) : c;
    const QColor colour = kColours[index % std::size(kColours)];
    QCPGraph* graph = chart.addGraph();
    graph->setName(curve.name);
    QVector<double> x, y;
    for (std::size_t i = 0; i < curve.x.size() && i < curve.y.size(); ++i) {
      // Only what the axes can show: positive values on a logarithmic axis.
      if (curve.x[i] > 0 && std::isfinite(curve.y[i]) && (!axes.logY || curve.y[i] > 0)) {
        x.append(curve.x[i]);
        y.append(curve.y[i]);
      }
    }
    graph->setData(x, y);
    if (curve.markers) {
      graph->setLineStyle(QCPGraph::lsNone);
      graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, colour, Qt::white, 6));
    } else {
      graph->setPen(QPen(colour, 2, curve.dashed ? Qt::DashLine : Qt::SolidLine));
    }
  }
  chart.rescaleAxes();
  if (axes.logY) {
    const QCPRange range = chart.yAxis->range();
    chart.yAxis->setRange(range.lower / 1.5, range.upper * 1.5);
  } else {
    chart.yAxis->setRange(0, 1.05);
  }
  const QCPRange xRange = chart.xAxis->range();
  chart.xAxis->setRange(xRange.lower / 1.1, xRange.upper * 1.1);
  chart.legend->setVisible(true);
  chart.legend->setFont(AxisFont());
  chart.replot();
  if (PlaceLegendWhereFewestPoints(chart)) chart.replot();
}
