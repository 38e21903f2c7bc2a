#include "base/extended_float.h"

#if LDBL_MANT_DIG != 64

#include <algorithm>
#include <cmath>

namespace {

// The place of the last bit of an extended value's significand: 2^(e - 64) for a value
// 2^(e-1) <= |v| < 2^e, and 2^-16445 for every subnormal one.
constexpr int kSmallestUnitExponent = -16445;

int Sign(long double value) { return (value > 0) - (value < 0); }

// The place of value's last extended bit as an exponent of two.
int UnitExponentOf(long double value) {
  int exponent = 0;
  static_cast<void>(std::frexp(value, &exponent));
  return std::max(exponent - 64, kSmallestUnitExponent);
}

// `value` rounded to a 64-bit significand, where the exact result it was rounded from is
// value + e, with the sign of e given as `errorSign` (-1, 0 or 1).
long double RoundedToExtended(long double value, int errorSign) {
  if (value == 0 || !std::isfinite(value)) return value;
  const int unitExponent = UnitExponentOf(value);
  const long double scaled = std::ldexp(value, -unitExponent);
  long double whole = std::trunc(scaled);
  const long double fraction = std::fabs(scaled - whole);  // exact
  bool away = fraction > 0.5L;
  if (fraction == 0.5L) {
    // value lies on a midpoint: the exact result is on the side of its error, or on it.
    away = errorSign != 0 ? errorSign == Sign(value) : std::fmod(whole, 2.0L) != 0;
  }
  if (away) whole += value > 0 ? 1 : -1;
  return std::ldexp(whole, unitExponent);
}

}  // namespace

long double ExtendedProduct(long double a, long double b) {
  const long double product = a * b;
  if (!std::isfinite(product)) return product;
  return RoundedToExtended(product, Sign(std::fma(a, b, -product)));
}

long double ExtendedQuotient(long double a, long double b) {
  const long double quotient = a / b;
  if (!std::isfinite(quotient) || quotient == 0) return quotient;
  // a - quotient b is exact for a correctly rounded quotient.
  const long double remainder = std::fma(-quotient, b, a);
  return RoundedToExtended(quotient, Sign(remainder) * Sign(b));
}

long double ExtendedDifference(long double a, long double b) {
  const long double difference = a - b;
  if (!std::isfinite(difference)) return difference;
  // Knuth's two-sum: the rounding error of a + (-b), exactly.
  const long double bPart = difference - a;
  const long double error = (a - (difference - bPart)) + (-b - bPart);
  return RoundedToExtended(difference, Sign(error));
}

#endif
