/*
 * Draws curves and measured points on a logarithmic bottom axis, with a left axis that is
 * logarithmic or linear. SetUpLogLogChart prepares the axes and must come before ShowLogLogCurves,
 * with the same logY; ShowLogLogChart does both. TransportCurveSet turns measured and fitted
 * values into the curves that these functions take.
 */
#include "chart_drawing/loglog_chart.h"

#include <qcustomplot.h>

#include <cmath>

#include "base/translatable.h"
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
  // No decimals in the mantissa, so the decade ticks read as whole powers of ten.
  axis.setNumberPrecision(0);
}

}  // namespace

void SetUpLogLogChart(QCustomPlot& chart, bool logY) {
  SetUpPlainChart(chart);
  MakeLogarithmic(*chart.xAxis);
  if (logY) MakeLogarithmic(*chart.yAxis);
  chart.legend->setFont(AxisFont());
}

void ShowLogLogChart(QCustomPlot& chart, const LogLogAxes& axes,
                     const std::vector<LogLogCurve>& curves) {
  SetUpLogLogChart(chart, axes.logY);
  ShowLogLogCurves(chart, axes, curves);
}

std::vector<LogLogCurve> TransportCurveSet(const TransportCurves& curves) {
  const auto translated = [](const char* text) {
    return QCoreApplication::translate("TransportChart", text);
  };
  // The exponent k is kept with its sign turned: mu300 = 1400 and k = 2.4 give "(T/300 K)^-2.4"
  // after the 1400.
  const auto law = [](const char* carrier, double mu300, double k) {
    return QStringLiteral("%1 = %2 (T/300 K)^%3")
        .arg(QString::fromUtf8(carrier), QString::number(mu300, 'g', 4),
             QString::number(-k, 'g', 3));
  };
  // Each curve has a fixed palette number, so its colour does not change when the model or the
  // power laws are absent.
  std::vector<LogLogCurve> set{{translated(QT_TRANSLATE_NOOP("TransportChart", "測定")), curves.T,
                                curves.values, true, false, 0}};
  if (!curves.modelT.empty()) {
    set.push_back({translated(QT_TRANSLATE_NOOP("TransportChart", "当てはめたモデル")),
                   curves.modelT, curves.modelValues, false, false, 1});
  }
  if (curves.fitted) {
    LogLogCurve electrons{law("μn", curves.muN300, curves.kN), {}, {}, false, true, 2};
    LogLogCurve holes{law("μp", curves.muP300, curves.kP), {}, {}, false, true, 3};
    // The power laws are evaluated at the model's temperatures. At T = 300 the factor is 1; at T =
    // 600 with k = 2 it is 1/4.
    for (double T : curves.modelT) {
      electrons.x.push_back(T);
      electrons.y.push_back(curves.muN300 * std::pow(T / 300, -curves.kN));
      holes.x.push_back(T);
      holes.y.push_back(curves.muP300 * std::pow(T / 300, -curves.kP));
    }
    set.push_back(electrons);
    set.push_back(holes);
  }
  return set;
}

void ShowLogLogCurves(QCustomPlot& chart, const LogLogAxes& axes,
                      const std::vector<LogLogCurve>& curves) {
  chart.clearGraphs();
  SetChartTitle(chart, axes.title);
  SetAxisTitle(*chart.xAxis, axes.xTitle, axes.xTitle);
  SetAxisTitle(*chart.yAxis, axes.yTitle, axes.yTitle);
  for (std::size_t c = 0; c < curves.size(); ++c) {
    const LogLogCurve& curve = curves[c];
    // Past the end of the six colours the palette starts again: index 6 takes the first colour.
    const std::size_t index = curve.colour >= 0 ? static_cast<std::size_t>(curve.colour) : c;
    const QColor colour = kColours[index % std::size(kColours)];
    QCPGraph* graph = chart.addGraph();
    graph->setName(curve.name);
    QVector<double> x, y;
    // Stops at the shorter of the two lists, so a value without its partner is not read.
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
    // Dividing and multiplying by the same factor gives equal margins on a logarithmic axis: 10 to
    // 1000 becomes about 6.7 to 1500.
    chart.yAxis->setRange(range.lower / 1.5, range.upper * 1.5);
  } else {
    // Replaces the range fitted to the data, so shares are compared on one scale and a share of 1
    // stays below the frame.
    chart.yAxis->setRange(0, 1.05);
  }
  const QCPRange xRange = chart.xAxis->range();
  chart.xAxis->setRange(xRange.lower / 1.1, xRange.upper * 1.1);
  chart.legend->setVisible(!curves.empty());
  // This replot lays out the new legend entries and ranges, which the corner search then measures;
  // a second one is needed only if the legend moves.
  chart.replot();
  if (PlaceLegendWhereFewestPoints(chart)) chart.replot();
}
