#pragma once

#include <QString>
#include <vector>

class QCustomPlot;

// A chart of curves and measured points on logarithmic axes (the transport charts: sigma, rho
// and mu_H against T, rho against the doping, the ionized share against it), each curve in its
// own colour, with a legend where it covers the fewest points.
struct LogLogCurve {
  QString name;
  std::vector<double> x, y;
  bool markers = false;  // measured points (open circles) rather than a line
  bool dashed = false;
  int colour = -1;  // the palette's colour; -1: the curve's place among them
};
struct LogLogAxes {
  QString title, xTitle, yTitle;
  bool logY = true;  // false: a linear left axis (a share from 0 to 1)
};
void ShowLogLogChart(QCustomPlot& chart, const LogLogAxes& axes,
                     const std::vector<LogLogCurve>& curves);
