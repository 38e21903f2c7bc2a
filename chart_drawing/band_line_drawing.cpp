#include "chart_drawing/band_line_drawing.h"

#include <qcustomplot.h>

#include <algorithm>
#include <limits>

#include "chart_drawing/chart_style.h"

QPen BandLinePen(const BandLine& line) {
  const bool acceptor = line.label.rfind("EA", 0) == 0;
  QPen pen(line.style == BandLineStyle::Dopant
               ? (acceptor ? QColor(0x00, 0x9E, 0x73) : QColor(0x00, 0x72, 0xB2))
               : QColor(0x40, 0x40, 0x40),
           line.style == BandLineStyle::Edge ? 1.5 : 1.2);
  pen.setStyle(line.style == BandLineStyle::Intrinsic ? Qt::DashLine
               : line.style == BandLineStyle::Dopant  ? Qt::DotLine
                                                      : Qt::SolidLine);
  return pen;
}

double PlaceLabelsAtRightEdge(const QCustomPlot& chart, std::vector<EdgeLabel> labels) {
  // From the bottom up, each label at least a line above the one below it.
  std::sort(labels.begin(), labels.end(),
            [](const EdgeLabel& a, const EdgeLabel& b) { return a.y < b.y; });
  // A line of text in the axis's values: at least a twentieth of the range, and the texts'
  // height (with a little leading) where the style draws them larger.
  const double range = chart.yAxis->range().size();
  const double line = range * std::max(1.0 / 20, 1.1 * TextLineFraction(chart));
  double highest = -std::numeric_limits<double>::infinity();
  for (EdgeLabel& placed : labels) {
    // Half a line above its line, or a line above the label below.
    const double y = std::max(placed.y + line / 2, highest + line);
    highest = y;
    placed.label->position->setTypeX(QCPItemPosition::ptAxisRectRatio);
    placed.label->position->setTypeY(QCPItemPosition::ptPlotCoords);
    placed.label->position->setCoords(0.995, y);
  }
  return highest;
}
