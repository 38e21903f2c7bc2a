#include "chart_drawing/scan_chart.h"

#include <qcustomplot.h>

#include <QCoreApplication>
#include <cmath>

#include "chart_data/chart_kinds.h"
#include "chart_drawing/band_line_drawing.h"
#include "chart_drawing/chart_style.h"
#include "chart_drawing/chart_view.h"
#include "number_texts/number_format.h"

namespace {

// The line through the points, those an axis cannot show left out; nullptr when none is left.
QCPGraph* AddLine(QCustomPlot& chart, const SeriesPoints& points, const QPen& pen, bool logX,
                  bool logY) {
  QVector<double> x, y;
  for (const SeriesPoint& point : points.Points()) {
    if ((logX && !(point.x > 0)) || (logY && !(point.y > 0))) continue;
    x.append(point.x);
    y.append(point.y);
  }
  if (x.isEmpty()) return nullptr;
  QCPGraph* graph = chart.addGraph();
  graph->setPen(pen);
  graph->setData(x, y);
  return graph;
}

void DrawLevels(QCustomPlot& chart, const ScanLines& lines, bool logX) {
  std::vector<std::pair<QCPItemText*, const QCPGraph*>> labelled;
  for (const BandLine& line : lines.levels) {
    const QPen pen = BandLinePen(line);
    if (QCPGraph* graph = AddLine(chart, line.points, pen, logX, false)) {
      auto* label = new QCPItemText(&chart);
      label->setText(QString::fromStdString(line.label));
      label->setColor(pen.color());
      labelled.emplace_back(label, graph);
    }
  }
  if (QCPGraph* level = AddLine(chart, lines.fermiLevel, QPen(Qt::red, 2), logX, false)) {
    auto* label = new QCPItemText(&chart);
    label->setText(QStringLiteral("EF"));
    label->setColor(Qt::red);
    labelled.emplace_back(label, level);
  }
  chart.legend->setVisible(false);
  chart.rescaleAxes();
  const QCPRange y = chart.yAxis->range();
  const double margin = 0.08 * y.size() + 0.02;
  chart.yAxis->setRange(y.lower - margin, y.upper + margin);
  std::vector<EdgeLabel> labels;
  for (const auto& [label, graph] : labelled) {
    label->setPositionAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setClipToAxisRect(true);
    RaiseLabelAboveLines(*label);
    labels.push_back({label, (graph->data()->constEnd() - 1)->value});
  }
  // Room above the highest label: the range grows, and the labels are placed again in it (a
  // line of text is a share of the range, so a few rounds settle it).
  for (int round = 0; round < 4; ++round) {
    const double highest = PlaceLabelsAtRightEdge(chart, labels);
    const QCPRange placed = chart.yAxis->range();
    if (highest + 0.04 * placed.size() <= placed.upper) break;
    chart.yAxis->setRange(placed.lower, highest + 0.08 * placed.size());
  }
}

void DrawDensities(QCustomPlot& chart, const ScanLines& lines, bool logX) {
  // Colours told apart also by readers with a colour-vision deficiency (Okabe and Ito); the
  // dopants dashed and drawn over the carriers, which they follow where they are equal.
  const QColor electrons(0x00, 0x72, 0xB2), holes(0x00, 0x9E, 0x73), donors(0xD5, 0x5E, 0x00),
      acceptors(0xCC, 0x79, 0xA7);
  const struct {
    const SeriesPoints& points;
    QPen pen;
    QString name;
  } curves[] = {
      {lines.electrons, QPen(electrons, 2), QStringLiteral("n")},
      {lines.holes, QPen(holes, 2), QStringLiteral("p")},
      {lines.ionizedDonors, QPen(donors, 1.5, Qt::DashLine), QStringLiteral("N⁺")},
      {lines.ionizedAcceptors, QPen(acceptors, 1.5, Qt::DashLine), QStringLiteral("N⁻")},
  };
  for (const auto& curve : curves) {
    if (QCPGraph* graph = AddLine(chart, curve.points, curve.pen, logX, true)) {
      graph->setName(curve.name);
    }
  }
  chart.legend->setVisible(chart.graphCount() > 0);
  chart.axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);
  chart.rescaleAxes();
}

}  // namespace

void ShowScan(QCustomPlot& chart, const ScanLines& lines, const ScanRange& range, double T,
              ScanChart which, bool logValues) {
  chart.clearGraphs();
  chart.clearItems();
  const ModelParameter& parameter = range.parameter;
  const QString name = QString::fromStdString(parameter.name);
  const QString temperature = QString::fromStdString(ShortestText(T, ChartSeparator(chart)));
  const bool fermi = which == ScanChart::FermiLevel;
  const ChartKindInfo& densities = ChartKindOf(ChartKind::ScanDensities);
  SetChartTitle(
      chart, fermi ? QCoreApplication::translate("ScanChart", "フェルミ準位の %1 依存性 (T = %2 K)")
                         .arg(name, temperature)
                   : QStringLiteral("%1 (T = %2 K)").arg(ChartText(densities.title), temperature));
  chart.xAxis->setLabel(
      QStringLiteral("%1 [%2]").arg(name, QString::fromStdString(parameter.Unit())));
  chart.xAxis->setScaleType(logValues ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
  chart.xAxis->setTicker(MakeAxisTicker(
      chart, parameter.energy ? AxisLabelPattern::Grouped : AxisLabelPattern::Scientific,
      logValues));
  const QString levels = QCoreApplication::translate("ScanChart", "エネルギー準位[eV] (Ev から)");
  SetAxisTitle(*chart.yAxis, fermi ? levels : ChartText(densities.leftAxisTitle),
               fermi ? PublicationTitle(levels) : ChartText(densities.publicationLeftAxisTitle));
  chart.yAxis->setScaleType(fermi ? QCPAxis::stLinear : QCPAxis::stLogarithmic);
  chart.yAxis->setTicker(MakeAxisTicker(
      chart, fermi ? AxisLabelPattern::Grouped : AxisLabelPattern::Scientific, !fermi));
  if (fermi) {
    DrawLevels(chart, lines, logValues);
  } else {
    DrawDensities(chart, lines, logValues);
  }
  // Room at the ends (3 % of the axis), so that the labels at the scan's ends are not cut by
  // the chart's border (the chart leaves out a label it would cut).
  const QCPRange x = chart.xAxis->range();
  if (logValues) {
    const double room = std::pow(x.upper / x.lower, 0.03);
    chart.xAxis->setRange(x.lower / room, x.upper * room);
  } else {
    chart.xAxis->setRange(x.lower - 0.03 * x.size(), x.upper + 0.03 * x.size());
  }
  chart.replot();
}
