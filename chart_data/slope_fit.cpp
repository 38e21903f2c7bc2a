/*
 * Turns pairs of temperature and value into a straight line by taking logarithms and solves for it
 * in closed form: points are filtered and transformed first, then one pass finds the means and
 * another the sums about them.
 */
#include "chart_data/slope_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "carrier/sweep_types.h"

// In eV^-1, with the calculation's own Boltzmann constant.
double InverseThermalEnergy(double T) { return 1 / (fermi_level::kBoltzmann * T); }

std::optional<SlopeFit> FitActivation(const std::vector<double>& T,
                                      const std::vector<double>& value, double lowT, double highT,
                                      double power) {
  if (lowT > highT) std::swap(lowT, highT);
  std::vector<double> xs, ys;
  SlopeFit fit;
  for (std::size_t i = 0; i < std::min(T.size(), value.size()); ++i) {
    // Written negated so that a NaN temperature is skipped too, without counting in leftOut.
    if (!(T[i] >= lowT && T[i] <= highT)) continue;
    if (!(value[i] > 0) || !std::isfinite(value[i]) || !(T[i] > 0)) {
      ++fit.leftOut;
      continue;
    }
    xs.push_back(InverseThermalEnergy(T[i]));
    // The prefactor is divided out as a logarithm: for value = C * T^0.75 * exp(-E/(kT)) and power
    // 0.75, y is ln C - E/(kT), so the slope is -E.
    ys.push_back(std::log(value[i]) - power * std::log(T[i]));
  }
  fit.used = xs.size();
  if (fit.used < 2) return std::nullopt;
  // Centred sums, for accuracy when 1/(kT) is large and its spread small.
  const double count = static_cast<double>(fit.used);
  double meanX = 0, meanY = 0;
  for (std::size_t i = 0; i < fit.used; ++i) {
    meanX += xs[i];
    meanY += ys[i];
  }
  meanX /= count;
  meanY /= count;
  double sxx = 0, sxy = 0;
  for (std::size_t i = 0; i < fit.used; ++i) {
    sxx += (xs[i] - meanX) * (xs[i] - meanX);
    sxy += (xs[i] - meanX) * (ys[i] - meanY);
  }
  if (!(sxx > 0)) return std::nullopt;
  fit.slope = sxy / sxx;
  fit.intercept = meanY - fit.slope * meanX;
  // Two points leave count - 2 = 0, which the error formula would divide by.
  if (fit.used == 2) {
    fit.standardError = std::numeric_limits<double>::quiet_NaN();
  } else {
    double residuals = 0;
    for (std::size_t i = 0; i < fit.used; ++i) {
      const double r = ys[i] - (fit.intercept + fit.slope * xs[i]);
      residuals += r * r;
    }
    fit.standardError = std::sqrt(residuals / (count - 2) / sxx);
  }
  return fit;
}
