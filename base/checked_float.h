#pragma once

#include <cmath>

#include "base/exceptions.h"

// Arithmetic checks made explicitly at the step that forms a value, in place of processor
// traps: overflow and invalid operations are errors, underflow and inexact results are not.

// A result formed from finite operands: infinity means it overflowed, NaN that the operation
// was invalid.
inline double CheckedResult(double result) {
  if (std::isinf(result)) throw EOverflow();
  if (std::isnan(result)) throw EInvalidOp();
  return result;
}

// Narrows an extended value to a double. A magnitude that rounds beyond the largest double
// overflows; one too small for a double becomes a subnormal or zero without notice.
inline double NarrowToDouble(long double value) {
  const double narrowed = static_cast<double>(value);
  if (std::isinf(narrowed) && std::isfinite(value)) throw EOverflow();
  return narrowed;
}
