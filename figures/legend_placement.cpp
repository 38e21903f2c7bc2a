/*
 * Moves a chart's legend to the corner of the axis rectangle where it would cover the fewest data
 * points. For each corner it works out the rectangle the legend would take up, converts the points
 * to pixels through their own axes and counts those inside. The legend's size and the axes' ranges
 * are taken as they stand, so both must be up to date before the call.
 */
#include "figures/legend_placement.h"

#include <qcustomplot.h>

#include <limits>

// Returns true only if the legend was moved, so a caller can tell whether the chart has changed.
// It does not replot.
bool PlaceLegendWhereFewestPoints(QCustomPlot& chart) {
  QCPAxisRect& axes = *chart.axisRect();
  const QRect area = axes.rect();
  const QSize size = chart.legend->outerRect().size();
  const QMargins gap = axes.insetLayout()->margins();
  // The order settles ties: a later corner must have strictly fewer points to win, so an empty
  // chart puts the legend at the top right.
  const Qt::Alignment corners[] = {Qt::AlignTop | Qt::AlignRight, Qt::AlignTop | Qt::AlignLeft,
                                   Qt::AlignBottom | Qt::AlignRight,
                                   Qt::AlignBottom | Qt::AlignLeft};
  Qt::Alignment best = corners[0];
  long fewest = std::numeric_limits<long>::max();
  for (const Qt::Alignment corner : corners) {
    // QRect::right() is left + width - 1. For an area from 0 with width 400, a margin of 10 and a
    // legend 100 wide, the right-hand corners start at 399 - 10 - 100 = 289.
    const int left = (corner & Qt::AlignLeft) ? area.left() + gap.left()
                                              : area.right() - gap.right() - size.width();
    const int top = (corner & Qt::AlignTop) ? area.top() + gap.top()
                                            : area.bottom() - gap.bottom() - size.height();
    const QRectF covered(left, top, size.width(), size.height());
    long count = 0;
    for (int i = 0; i < chart.plottableCount(); ++i) {
      QCPAbstractPlottable* plottable = chart.plottable(i);
      QCPPlottableInterface1D* points = plottable->interface1D();
      // A hidden plottable covers nothing, and one without a one-dimensional interface, such as a
      // colour map, has no points to go through.
      if (!plottable->visible() || points == nullptr) continue;
      for (int p = 0; p < points->dataCount(); ++p) {
        const QPointF pixel(plottable->keyAxis()->coordToPixel(points->dataMainKey(p)),
                            plottable->valueAxis()->coordToPixel(points->dataMainValue(p)));
        // Only the data points count: a line that crosses the rectangle between two points outside
        // it adds nothing.
        count += covered.contains(pixel) ? 1 : 0;
      }
    }
    if (count < fewest) {
      fewest = count;
      best = corner;
    }
  }
  // Inset 0 is taken to be the legend, which is where QCustomPlot puts it by default.
  if (axes.insetLayout()->insetAlignment(0) == best) return false;
  axes.insetLayout()->setInsetAlignment(0, best);
  return true;
}
