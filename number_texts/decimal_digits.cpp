#include "number_texts/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/extended_float.h"
#include "number_texts/float_chars.h"

Digits ExpandMagnitude(long double magnitude) {
  char text[64];
  char* end = nullptr;
  // Every double is exact as an extended value; the double conversion is much faster and gives
  // the same digits.
  const double asDouble = static_cast<double>(magnitude);
  if (static_cast<long double>(asDouble) == magnitude) {
    end = PrecisionChars(text, text + sizeof text, asDouble, std::chars_format::scientific,
                         kExpansionDigits - 1);
  } else {
    end = PrecisionChars(text, text + sizeof text, magnitude, std::chars_format::scientific,
                         kExpansionDigits - 1);
  }
  // text holds "d.ddddddddddddddddde+XX".
  Digits digits;
  digits.digit[0] = text[0];
  std::memcpy(digits.digit + 1, text + 2, kExpansionDigits - 1);
  digits.count = kExpansionDigits;
  const char* exponentText = text + kExpansionDigits + 2;
  if (*exponentText == '+') ++exponentText;
  std::from_chars(exponentText, end, digits.exponent);
  return digits;
}

namespace {

// 10^0 to 10^27, each exact in extended precision (5^27 < 2^64).
constexpr long double kPowersOfTen[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                        1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                        1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L,
                                        1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

// How near a tie (in units of the last kept digit) a scaled magnitude is sent the long way.
constexpr long double kTieMargin = 1e-6L;

}  // namespace

long double ScaledByPowerOfTen(double magnitude, int power) {
  const long double value = magnitude;
  return power >= 0 ? ExtendedProduct(value, kPowersOfTen[power])
                    : ExtendedQuotient(value, kPowersOfTen[-power]);
}

int EstimatedExponent(double magnitude) {
  // log10(2) is a little above 0.30102999: the estimate is floor(log10) or one below it.
  return static_cast<int>(std::floor((std::ilogb(magnitude) + 1) * 0.30102999566398114)) - 1;
}

bool RoundScaled(long double scaled, int keep, int exponent, Digits& digits) {
  const long double whole = std::floor(scaled);
  const long double fraction = scaled - whole;
  if (std::fabs(fraction - 0.5L) < kTieMargin) return false;
  auto integer = static_cast<std::uint64_t>(whole) + (fraction > 0.5L ? 1 : 0);
  if (static_cast<long double>(integer) == kPowersOfTen[keep]) {  // carried into a new digit
    digits.digit[0] = '1';
    digits.count = 1;
    digits.exponent = exponent + 1;
    return true;
  }
  const std::to_chars_result written =
      std::to_chars(digits.digit, digits.digit + sizeof digits.digit, integer);
  digits.count = static_cast<int>(written.ptr - digits.digit);
  digits.exponent = exponent;
  return true;
}

Digits ShortestDigits(double magnitude) {
  char text[32];
  const char* end = ShortestScientificChars(text, text + sizeof text, magnitude);
  // text holds "d[.ddd]e+XX".
  Digits digits;
  const char* at = text;
  digits.digit[digits.count++] = *at++;
  if (*at == '.') {
    for (++at; *at != 'e'; ++at) digits.digit[digits.count++] = *at;
  }
  ++at;  // 'e'
  if (*at == '+') ++at;
  std::from_chars(at, end, digits.exponent);
  return digits;
}

Digits KeepDigits(const Digits& expansion, int keep) {
  keep = std::min(keep, expansion.count);
  Digits kept;
  kept.exponent = expansion.exponent;
  if (keep < 0) return kept;  // every kept place lies above the first digit: zero
  const bool roundUp = keep < expansion.count && expansion.digit[keep] >= '5';
  std::memcpy(kept.digit, expansion.digit, static_cast<std::size_t>(keep));
  kept.count = keep;
  if (!roundUp) return kept;
  int position = keep - 1;
  while (position >= 0 && kept.digit[position] == '9') kept.digit[position--] = '0';
  if (position >= 0) {
    ++kept.digit[position];
  } else {
    // All nines (or nothing kept): a new leading 1 one place higher.
    std::memmove(kept.digit + 1, kept.digit, static_cast<std::size_t>(keep));
    kept.digit[0] = '1';
    ++kept.count;
    ++kept.exponent;
  }
  return kept;
}
