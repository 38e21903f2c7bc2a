/*
 * Draws the electron and hole densities against energy and marks the band edges, EF and the dopant
 * levels over them. Each call to ShowDistribution clears the chart's graphs and items and builds
 * them again, so it can be repeated on one chart. The order matters: the curves set the energy
 * range, the range is widened for the band edges, and only then is it known which levels stand
 * close enough for their labels to be stacked. All energies are in eV with Ev at 0.
 */
#include "chart_drawing/distribution_chart.h"

#include <qcustomplot.h>

#include <QCoreApplication>
#include <algorithm>

#include "chart_data/axis_label_format.h"
#include "chart_data/chart_kinds.h"
#include "chart_drawing/chart_style.h"
#include "chart_drawing/chart_view.h"
#include "number_texts/number_format.h"

namespace {

constexpr double kMilliToElectronVolt = 0.001;

QString Density(double value, std::string_view separator) {
  return QString::fromStdString(FormatNumber(NumberPattern::Scientific, value, separator));
}

// `density` must be at least as long as `energy`, as it is read by the same index. Points left out
// on a logarithmic axis leave no gap: the line joins their neighbours.
void AddCurve(QCustomPlot& chart, const std::vector<double>& energy,
              const std::vector<double>& density, const QColor& color, const QString& name,
              bool log) {
  QCPGraph* graph = chart.addGraph();
  graph->setPen(QPen(color, 2));
  graph->setName(name);
  QVector<double> x, y;
  for (std::size_t i = 0; i < energy.size(); ++i) {
    // Written as a negated test so that NaN is dropped along with zero and negative densities.
    if (log && !(density[i] > 0)) continue;
    x.append(energy[i]);
    y.append(density[i]);
  }
  graph->setData(x, y);
}

// A vertical line across the axes at energy `E`.
void Mark(QCustomPlot& chart, double E, const QPen& pen) {
  auto* line = new QCPItemLine(&chart);
  // The ends follow the energy axis in x but the axis rectangle in y, where 0 is the top and 1 the
  // bottom, so the line spans the full height whatever the density range.
  for (QCPItemPosition* end : {line->start, line->end}) {
    end->setTypeX(QCPItemPosition::ptPlotCoords);
    end->setTypeY(QCPItemPosition::ptAxisRectRatio);
  }
  line->start->setCoords(E, 1);
  line->end->setCoords(E, 0);
  line->setPen(pen);
}

// The label of the line at `E`, near its foot (`height`, a fraction of the axes from the
// bottom), on a white ground that no line crosses: labels come after every line.
void Label(QCustomPlot& chart, double E, const QString& label, const QPen& pen, double height) {
  auto* text = new QCPItemText(&chart);
  RaiseLabelAboveLines(*text);
  text->position->setTypeY(QCPItemPosition::ptAxisRectRatio);
  // The ratio counts down from the top, hence 1 - height: a height of 0.02 puts the text's bottom
  // edge at 0.98.
  text->position->setCoords(E, 1 - height);
  text->setPositionAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  text->setText(label);
  text->setColor(pen.color());
  // A label near the left or right edge, or high in a stack, may reach past the axes without being
  // cut.
  text->setClipToAxisRect(false);
}

}  // namespace

void ShowDistribution(QCustomPlot& chart, const CarrierModel& model, const EnergyDistribution& d,
                      bool log) {
  const ChartKindInfo& kind = ChartKindOf(ChartKind::Distribution);
  // Drawn again on the same chart as the temperature changes: the title kept, the rest anew.
  chart.clearGraphs();
  // The chart owns its items and deletes them here; without this the marks and labels of the last
  // call would pile up. The title is a layout element, so it stays.
  chart.clearItems();
  const QString title = QStringLiteral("%1 (T = %2 K)")
                            .arg(ChartText(kind.title),
                                 QString::fromStdString(ShortestText(d.T, ChartSeparator(chart))));
  SetChartTitle(chart, title);
  chart.xAxis->setLabel(QCoreApplication::translate("DistributionChart", "E [eV] (Ev から)"));
  SetAxisTitle(*chart.yAxis, ChartText(kind.leftAxisTitle),
               ChartText(kind.publicationLeftAxisTitle));
  AddCurve(chart, d.electronEnergy, d.electrons, QColor(0x00, 0x72, 0xB2),
           QCoreApplication::translate("DistributionChart", "電子 g_c f (n = %1 cm-3)")
               .arg(Density(d.n, ChartSeparator(chart))),
           log);
  AddCurve(chart, d.holeEnergy, d.holes, QColor(0x00, 0x9E, 0x73),
           QCoreApplication::translate("DistributionChart", "正孔 g_v (1-f) (p = %1 cm-3)")
               .arg(Density(d.p, ChartSeparator(chart))),
           log);
  // The scale type comes before rescaleAxes, which fits a logarithmic axis differently from a
  // linear one.
  chart.yAxis->setScaleType(log ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
  chart.yAxis->setTicker(MakeAxisTicker(chart, kind.leftAxisPattern, log));
  chart.rescaleAxes();
  const QCPRange x = chart.xAxis->range();
  // rescaleAxes fits the curves but not the items, so the range is stretched to hold Ev and Ec
  // with 0.05 eV beyond each: for Ec = 1.12 it covers at least -0.05 to 1.17.
  chart.xAxis->setRange(std::min(x.lower, -0.05), std::max(x.upper, d.Ec + 0.05));
  struct Level {
    double E;
    QString label;
    QPen pen;
  };
  std::vector<Level> levels = {{d.EF, QStringLiteral("EF"), QPen(Qt::red, 1.5, Qt::DashLine)},
                               {d.Ec, QStringLiteral("Ec"), QPen(Qt::black, 1)},
                               {0, QStringLiteral("Ev"), QPen(Qt::black, 1)}};
  for (std::size_t i = 0; i < model.donors.size(); ++i) {
    // Ionization energies are in meV, measured down from Ec for donors and up from Ev for
    // acceptors: with Ec = 1.12, 45 meV gives 1.075 for a donor and 0.045 for an acceptor.
    levels.push_back({d.Ec - kMilliToElectronVolt * model.donors[i].ionizationEnergy,
                      QStringLiteral("ED%1").arg(i + 1),
                      QPen(QColor(0x00, 0x72, 0xB2), 1, Qt::DotLine)});
  }
  for (std::size_t i = 0; i < model.acceptors.size(); ++i) {
    levels.push_back({kMilliToElectronVolt * model.acceptors[i].ionizationEnergy,
                      QStringLiteral("EA%1").arg(i + 1),
                      QPen(QColor(0x00, 0x9E, 0x73), 1, Qt::DotLine)});
  }
  // Labels of levels close together stand one above the other.
  std::sort(levels.begin(), levels.end(), [](const Level& a, const Level& b) { return a.E < b.E; });
  const double close = 0.06 * chart.xAxis->range().size();
  // TextLineFraction is 0 in the default style, which leaves the step at 0.05; larger print texts
  // get a tenth of a line between them.
  const double step = std::max(0.05, 1.1 * TextLineFraction(chart));
  for (const Level& level : levels) Mark(chart, level.E, level.pen);
  double height = 0.02, previous = -1e300;
  for (const Level& level : levels) {
    // Closeness is measured to the level just before, so a chain of near levels keeps climbing. On
    // a 2 eV range `close` is 0.12, and levels at 0, 0.045 and 0.09 with a step of 0.05 get
    // heights 0.02, 0.07 and 0.12. This relies on the levels being sorted.
    height = level.E - previous < close ? height + step : 0.02;
    previous = level.E;
    Label(chart, level.E, level.label, level.pen, height);
  }
  chart.legend->setVisible(true);
  // Above the gap, where neither band's curve is.
  chart.axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignHCenter);
  chart.replot();
}
