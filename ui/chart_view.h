#pragma once

#include <QString>

#include "chart/axis_label_format.h"
#include "chart/series_points.h"

class QCustomPlot;
class QCPCurve;

struct ChartSettings {
  QString title;
  QString leftAxisTitle;
  AxisLabelPattern leftAxisPattern;
};

// Sets a chart up as the graph window shows it: its title, "1000/T" under the bottom axis, the
// axis labels by our own patterns in the Mincho face, zoom and pan with the mouse (a double
// click goes back to the whole curve), and one red line without marks or legend entry.
// Returns that line.
QCPCurve* SetUpChart(QCustomPlot& chart, const ChartSettings& settings);

// Draws the line through the points in their list order and scales the axes to them.
void ShowSeries(QCustomPlot& chart, QCPCurve& series, const SeriesPoints& points);
