#include "results/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <cstring>

Digits ExpandMagnitude(long double magnitude) {
  char text[64];
  std::to_chars_result written;
  // Every double is exact as an extended value; the double conversion is much faster and gives
  // the same digits.
  const double asDouble = static_cast<double>(magnitude);
  if (static_cast<long double>(asDouble) == magnitude) {
    written = std::to_chars(text, text + sizeof text, asDouble, std::chars_format::scientific,
                            kExpansionDigits - 1);
  } else {
    written = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific,
                            kExpansionDigits - 1);
  }
  // text holds "d.ddddddddddddddddde+XX".
  Digits digits;
  digits.digit[0] = text[0];
  std::memcpy(digits.digit + 1, text + 2, kExpansionDigits - 1);
  digits.count = kExpansionDigits;
  const char* exponentText = text + kExpansionDigits + 2;
  if (*exponentText == '+') ++exponentText;
  std::from_chars(exponentText, written.ptr, digits.exponent);
  return digits;
}

Digits ShortestDigits(double magnitude) {
  char text[32];
  const std::to_chars_result written =
      std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific);
  // text holds "d[.ddd]e+XX".
  Digits digits;
  const char* at = text;
  digits.digit[digits.count++] = *at++;
  if (*at == '.') {
    for (++at; *at != 'e'; ++at) digits.digit[digits.count++] = *at;
  }
  ++at;  // 'e'
  if (*at == '+') ++at;
  std::from_chars(at, written.ptr, digits.exponent);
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
