#include "fit/sample_resistivity.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

double VanDerPauwResistivity(double r1, double r2, double thickness) {
  for (double value : {r1, r2, thickness}) {
    if (!std::isfinite(value) || !(value > 0)) return std::numeric_limits<double>::quiet_NaN();
  }
  // In x = pi d / rho, g(x) = e^(-R1 x) + e^(-R2 x) - 1 falls from 1 to -1; its root lies between
  // ln 2 / max(R1, R2) and ln 2 / min(R1, R2). Newton's steps, kept inside that bracket, with
  // bisection where a step leaves it.
  double low = std::numbers::ln2 / std::max(r1, r2), high = std::numbers::ln2 / std::min(r1, r2);
  double x = 2 * std::numbers::ln2 / (r1 + r2);
  for (int i = 0; i < 100 && low < high; ++i) {
    const double a = std::exp(-r1 * x), b = std::exp(-r2 * x);
    const double g = a + b - 1;
    if (g == 0) break;
    (g > 0 ? low : high) = x;
    const double slope = -(r1 * a + r2 * b);
    double next = x - g / slope;
    if (!(next > low && next < high)) next = 0.5 * (low + high);
    if (next == x) break;
    x = next;
  }
  return std::numbers::pi * thickness / x;
}

double BarResistivity(double voltage, double current, double length, double width,
                      double thickness) {
  return voltage * width * thickness / (current * length);
}
