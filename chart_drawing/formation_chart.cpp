/*
 * Draws each species' formation energy as a piecewise straight line against the Fermi level, with
 * open circles at its inner corners and a dashed vertical line at the self-consistent level. One
 * pass over the species adds the graphs and gathers the lowest and highest energy, from which the
 * vertical range and the height of the level's label follow. The legend comes last, since its
 * place depends on the drawn curves.
 */
#include "chart_drawing/formation_chart.h"

#include <qcustomplot.h>

#include <algorithm>

#include "chart_data/chart_kinds.h"
#include "chart_drawing/chart_style.h"
#include "chart_drawing/chart_view.h"
#include "chart_drawing/legend_placement.h"

namespace {

// The colours of the species, one after another (the Okabe-Ito palette, which stays apart for
// readers who do not see every colour).
const QColor kColours[] = {QColor(0x00, 0x72, 0xB2), QColor(0xD5, 0x5E, 0x00),
                           QColor(0x00, 0x9E, 0x73), QColor(0xCC, 0x79, 0xA7),
                           QColor(0xE6, 0x9F, 0x00), QColor(0x56, 0xB4, 0xE9)};

}  // namespace

// Expects a chart that has not been set up yet: it adds a title row and graphs without clearing
// earlier ones.
void ShowFormationDiagram(QCustomPlot& chart, const FormationDiagram& diagram) {
  const double low = diagram.low, high = diagram.high, fermiLevel = diagram.fermiLevel;
  const double temperature = diagram.temperature;
  const ChartKindInfo& info = ChartKindOf(ChartKind::Formation);
  // Makes the empty title row that SetChartTitle fills, and writes 1000/T under the bottom axis,
  // which the Fermi level's title must therefore replace afterwards.
  SetUpPlainChart(chart);
  SetChartTitle(chart, ChartText(info.title));
  SetAxisTitle(*chart.yAxis, ChartText(info.leftAxisTitle),
               ChartText(info.publicationLeftAxisTitle));
  SetAxisTitle(*chart.xAxis, QStringLiteral("EF − Ev [eV]"), QStringLiteral("E_F − E_v [eV]"));
  double lowest = 0, highest = 0;
  // Tells the first energy from the starting zeros, so that a diagram lying wholly above or below
  // 0 is not stretched to include it.
  bool any = false;
  for (std::size_t c = 0; c < diagram.lines.size(); ++c) {
    const auto& [name, curve] = diagram.lines[c];
    const QColor colour = kColours[c % std::size(kColours)];
    QCPGraph* line = chart.addGraph();
    line->setName(QString::fromStdString(name));
    line->setPen(QPen(colour, 2));
    // Each straight piece drawn through evenly spaced points too, so that the legend's placement
    // sees where the line runs.
    QVector<double> lineX, lineY;
    // Each piece gives its start and 23 points between; its end is the start of the next piece,
    // and the last corner is added after the loop. Three corners make 2 * 24 + 1 = 49 points.
    // Writing k + 1 < size keeps an empty curve from wrapping the unsigned size below zero.
    for (std::size_t k = 0; k + 1 < curve.EF.size(); ++k) {
      constexpr int kPieces = 24;
      for (int j = 0; j < kPieces; ++j) {
        const double f = static_cast<double>(j) / kPieces;
        lineX.append(curve.EF[k] + f * (curve.EF[k + 1] - curve.EF[k]));
        lineY.append(curve.energy[k] + f * (curve.energy[k + 1] - curve.energy[k]));
      }
    }
    if (!curve.EF.empty()) {
      lineX.append(curve.EF.back());
      lineY.append(curve.energy.back());
    }
    line->setData(lineX, lineY);
    for (double energy : curve.energy) {
      lowest = any ? std::min(lowest, energy) : energy;
      highest = any ? std::max(highest, energy) : energy;
      any = true;
    }
    // The transition levels: the corners between the ends.
    QCPGraph* corners = chart.addGraph();
    // The species' line already names it in the legend.
    corners->removeFromLegend();
    corners->setLineStyle(QCPGraph::lsNone);
    corners->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, colour, Qt::white, 7));
    QVector<double> x, y;
    // The first and last points are the ends of the range, not transitions, so a curve of two
    // points gets no circles.
    for (std::size_t k = 1; k + 1 < curve.EF.size(); ++k) {
      x.append(curve.EF[k]);
      y.append(curve.energy[k]);
    }
    corners->setData(x, y);
  }
  // A tenth of the span, which counts as at least 0.5 eV so that a flat line still gets 0.05 on
  // each side. Energies from 1 to 3 give a margin of 0.2 and an axis from 0.8 to 3.2.
  const double margin = 0.1 * std::max(highest - lowest, 0.5);
  chart.xAxis->setRange(low, high);
  chart.yAxis->setRange(lowest - margin, highest + margin);
  // The self-consistent Fermi level.
  auto* level = new QCPItemStraightLine(&chart);
  // The item runs endlessly through its two points, so two different heights at the same x are
  // enough for a full vertical line.
  level->point1->setCoords(fermiLevel, 0);
  level->point2->setCoords(fermiLevel, 1);
  level->setPen(QPen(Qt::black, 1, Qt::DashLine));
  auto* label = new QCPItemText(&chart);
  label->position->setType(QCPItemPosition::ptPlotCoords);
  // Halfway into the upper margin, above the highest point of the curves.
  label->position->setCoords(fermiLevel, highest + 0.5 * margin);
  // Beside the line, on the side with more room.
  label->setPositionAlignment((fermiLevel < 0.5 * (low + high) ? Qt::AlignLeft : Qt::AlignRight) |
                              Qt::AlignVCenter);
  label->setPadding(QMargins(4, 0, 4, 0));
  label->setFont(AxisFont());
  label->setText(QStringLiteral("EF = %1 eV (%2 K)")
                     .arg(QString::number(fermiLevel, 'f', 3))
                     .arg(QString::number(temperature, 'g', 6)));
  chart.legend->setVisible(true);
  chart.legend->setFont(AxisFont());
  chart.replot();
  // The legend is placed only after a replot has laid the chart out, and the chart is drawn a
  // second time only when the placement returns true.
  if (PlaceLegendWhereFewestPoints(chart)) chart.replot();
}
