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
// The same in two steps, for a chart shown again and again (a window's tab): its axes once, then
// its titles and curves each time, in place of the ones before.
void SetUpLogLogChart(QCustomPlot& chart, bool logY);
void ShowLogLogCurves(QCustomPlot& chart, const LogLogAxes& axes,
                      const std::vector<LogLogCurve>& curves);

// sigma, rho or mu_H against T, as the transport charts draw them: the measured points, and where
// a joint fit gave them its model's values and (for mu_H) the power laws of mu_n and mu_p.
struct TransportCurves {
  std::vector<double> T, values;            // measured
  std::vector<double> modelT, modelValues;  // fitted, or empty
  bool fitted = false;                      // the power laws below were fitted, and are drawn
  double muN300 = 0, kN = 0, muP300 = 0, kP = 0;
};
std::vector<LogLogCurve> TransportCurveSet(const TransportCurves& curves);
