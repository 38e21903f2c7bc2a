/*
 * Scores the four corners of the axes by how much plotted data the legend would cover there, then
 * changes the legend's inset alignment if another corner wins. Everything is measured in pixels,
 * so axis ranges, axis rectangle and legend size must already be settled by a replot. The
 * functions here do not draw: a caller replots when told that the legend moved.
 */
#include "chart_drawing/legend_placement.h"

#include <qcustomplot.h>

#include <cmath>
#include <limits>

LegendCorner EmptiestLegendCorner(QCustomPlot& chart, bool leftOnly) {
  QCPAxisRect& axes = *chart.axisRect();
  const QRect area = axes.rect();
  const QSize size = chart.legend->outerRect().size();
  const QMargins gap = axes.insetLayout()->margins();
  const Qt::Alignment corners[] = {Qt::AlignTop | Qt::AlignRight, Qt::AlignTop | Qt::AlignLeft,
                                   Qt::AlignBottom | Qt::AlignRight,
                                   Qt::AlignBottom | Qt::AlignLeft};
  Qt::Alignment best = corners[0];
  // The first corner examined beats this starting value, so a result is always a corner that was
  // measured.
  long fewest = std::numeric_limits<long>::max();
  if (leftOnly) best = corners[1];
  for (const Qt::Alignment corner : corners) {
    if (leftOnly && !(corner & Qt::AlignLeft)) continue;
    const int left = (corner & Qt::AlignLeft) ? area.left() + gap.left()
                                              : area.right() - gap.right() - size.width();
    const int top = (corner & Qt::AlignTop) ? area.top() + gap.top()
                                            : area.bottom() - gap.bottom() - size.height();
    const QRectF covered(left, top, size.width(), size.height());
    long count = 0;
    for (int i = 0; i < chart.plottableCount(); ++i) {
      QCPAbstractPlottable* plottable = chart.plottable(i);
      QCPPlottableInterface1D* points = plottable->interface1D();
      // Plottables without one-dimensional data return a null interface and have no points to
      // count.
      if (!plottable->visible() || points == nullptr) continue;
      // A line between points covers what it passes, sampled along each step.
      const auto* graph = qobject_cast<QCPGraph*>(plottable);
      const auto* curve = qobject_cast<QCPCurve*>(plottable);
      const bool joined = (graph != nullptr && graph->lineStyle() != QCPGraph::lsNone) ||
                          (curve != nullptr && curve->lineStyle() != QCPCurve::lsNone);
      QPointF previous;
      for (int p = 0; p < points->dataCount(); ++p) {
        const QPointF pixel(plottable->keyAxis()->coordToPixel(points->dataMainKey(p)),
                            plottable->valueAxis()->coordToPixel(points->dataMainValue(p)));
        count += covered.contains(pixel) ? 1 : 0;
        if (joined && p > 0 && std::isfinite(pixel.y()) && std::isfinite(previous.y())) {
          constexpr int kSamples = 8;
          // Checks the seven inner points of the step; its ends are counted as data points. From x
          // = 100 to x = 180 these lie at 110, 120, up to 170.
          for (int k = 1; k < kSamples; ++k) {
            count += covered.contains(previous + (pixel - previous) * k / kSamples) ? 1 : 0;
          }
        }
        previous = pixel;
      }
    }
    // Strictly less, so on a tie the earlier corner in the list stays.
    if (count < fewest) {
      fewest = count;
      best = corner;
    }
  }
  return {best, fewest};
}

bool PlaceLegendWhereFewestPoints(QCustomPlot& chart, bool leftOnly) {
  return PlaceLegendInCorner(chart, EmptiestLegendCorner(chart, leftOnly).corner);
}

bool PlaceLegendInCorner(QCustomPlot& chart, Qt::Alignment corner) {
  QCPLayoutInset& inset = *chart.axisRect()->insetLayout();
  // A legend placed outside the axes stays where it is.
  if (inset.elementCount() == 0 || inset.elementAt(0) != chart.legend) return false;
  // Reporting no move spares the caller a second replot.
  if (inset.insetAlignment(0) == corner) return false;
  inset.setInsetAlignment(0, corner);
  return true;
}
