#pragma once

#include <Qt>

class QCustomPlot;

// The corner of the axes where the legend covers the fewest points of the visible plottables, as
// the last layout placed them, and how many it covers there.
struct LegendCorner {
  Qt::Alignment corner;
  long covered = 0;
};
// `leftOnly`: among the left corners alone (the right edge holds labels of its own).
LegendCorner EmptiestLegendCorner(QCustomPlot& chart, bool leftOnly = false);

// Moves the legend to the corner of the axes where it covers the fewest points of the visible
// plottables, as the last layout placed them; top right, where the chart puts it, when no corner
// is better. Returns whether it moved (the chart then needs to be drawn again).
bool PlaceLegendWhereFewestPoints(QCustomPlot& chart, bool leftOnly = false);

// Moves the legend to `corner` of the axes (where the chart put it inside them); returns whether
// it moved.
bool PlaceLegendInCorner(QCustomPlot& chart, Qt::Alignment corner);
