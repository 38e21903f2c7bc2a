#pragma once

#include <cmath>
#include <functional>
#include <limits>

// Told once for every exponential that overflows; the calculation then goes on with +infinity.
using OverflowReport = std::function<void()>;

// The text of an overflow report.
inline constexpr const char* kExpOverflowText = "exp: OVERFLOW error";

// The exponential with the two bounds of the math library the results were first computed
// with: from kExpOverflowFrom on it reports an overflow and gives +infinity; at or below
// kExpUnderflowTo it gives exactly 0, although e^x is still a subnormal double down to about
// -745.1.
inline constexpr double kExpOverflowFrom = 709.7822265625;
inline constexpr double kExpUnderflowTo = -708.39599609375;

inline double BoundedExp(double x, const OverflowReport& report) {
  if (x >= kExpOverflowFrom) {
    if (report) report();
    return std::numeric_limits<double>::infinity();
  }
  if (x <= kExpUnderflowTo) return 0.0;
  return std::exp(x);
}
