#pragma once

#include <cstddef>
#include <optional>
#include <vector>

// An activation energy from the slope of a density against 1/(kT): the least-squares line
// through ln(value / T^a) against 1/(kT), over the points whose T lies in a chosen range. The
// power a of the prefactor is 0 (a plain Arrhenius fit), 3/4 (the freeze-out of a
// non-degenerate donor, n ~ T^(3/4) exp(-dE / 2kT)) or 3/2 (the intrinsic region,
// ni ~ T^(3/2) exp(-Eg / 2kT)).
struct SlopeFit {
  double slope = 0;          // eV: d ln(value / T^a) / d(1/kT)
  double standardError = 0;  // eV; NaN with two points, where no error can be estimated
  double intercept = 0;      // ln(value / T^a) at 1/(kT) = 0
  std::size_t used = 0;      // points in the fit
  std::size_t leftOut = 0;   // points in the range left out because their value is not positive
};

// Fits the points (T[i], value[i]) with lowT <= T <= highT (in either order). Nothing when fewer
// than two points with a positive value lie in the range, or they share one temperature.
std::optional<SlopeFit> FitActivation(const std::vector<double>& T,
                                      const std::vector<double>& value, double lowT, double highT,
                                      double power);

// 1/(kT) in 1/eV, with the calculator's Boltzmann constant.
double InverseThermalEnergy(double T);
