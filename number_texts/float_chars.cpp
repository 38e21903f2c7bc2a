#include "number_texts/float_chars.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace printf_chars {

namespace {

struct ShortestDigits {
  char digit[20];
  int count = 0;
  int exponent = 0;  // of the first digit
};

// Reads "d[.ddd]e[+-]XX" as printf's %e writes it.
ShortestDigits DigitsOf(const char* text) {
  ShortestDigits digits;
  for (; *text != 'e'; ++text) {
    if (*text != '.') digits.digit[digits.count++] = *text;
  }
  digits.exponent = std::atoi(text + 1);
  return digits;
}

bool ReadsBack(const ShortestDigits& digits, double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.*se%d", digits.count, digits.digit,
                digits.exponent - (digits.count - 1));
  return std::strtod(text, nullptr) == value;
}

// The digits one unit in the last place higher; false when they carry into a new digit (that
// candidate has fewer digits and was tried already).
bool RaisedLastDigit(ShortestDigits& digits) {
  int place = digits.count - 1;
  while (place >= 0 && digits.digit[place] == '9') digits.digit[place--] = '0';
  if (place < 0) return false;
  ++digits.digit[place];
  return true;
}

// The fewest digits that read back to `magnitude` (positive, finite), the nearest of them where
// several do. Where some 15 digits or fewer read back, the correctly rounded 15 digits are those
// digits followed by zeros (a double's neighbours lie far nearer than half a unit of the 15th
// digit). Past that the correctly rounded 16 or 17 digits are the nearest; only at a power of
// two, whose lower neighbour lies half as far as its upper one, can they miss where the next
// ones up read back. A subnormal double has fewer digits of its own: there every count is tried.
ShortestDigits ShortestOf(double magnitude) {
  int binaryExponent = 0;
  const bool powerOfTwo = std::frexp(magnitude, &binaryExponent) == 0.5;
  for (int count = magnitude < 0x1p-1022 ? 1 : 15;; ++count) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*e", count - 1, magnitude);
    ShortestDigits digits = DigitsOf(text);
    if (ReadsBack(digits, magnitude) || count == 17) {
      while (digits.count > 1 && digits.digit[digits.count - 1] == '0') --digits.count;
      return digits;
    }
    if (powerOfTwo && std::strtod(text, nullptr) < magnitude && RaisedLastDigit(digits) &&
        ReadsBack(digits, magnitude)) {
      return digits;
    }
  }
}

char* Put(char* at, char* last, const char* text, std::size_t size) {
  if (static_cast<std::size_t>(last - at) < size) return last;
  std::memcpy(at, text, size);
  return at + size;
}

char* PutScientific(char* at, char* last, const ShortestDigits& digits) {
  char text[40];
  const int size = std::snprintf(text, sizeof text, "%c%s%.*se%c%02d", digits.digit[0],
                                 digits.count > 1 ? "." : "", digits.count - 1, digits.digit + 1,
                                 digits.exponent < 0 ? '-' : '+', std::abs(digits.exponent));
  return Put(at, last, text, static_cast<std::size_t>(size));
}

std::size_t ScientificSize(const ShortestDigits& digits) {
  const int exponentDigits = std::abs(digits.exponent) >= 100 ? 3 : 2;
  return static_cast<std::size_t>(digits.count + (digits.count > 1 ? 1 : 0) + 2 + exponentDigits);
}

// The fixed form's length (a whole number past its digits written out in full).
std::size_t FixedSize(const ShortestDigits& digits) {
  if (digits.exponent < 0) return static_cast<std::size_t>(1 - digits.exponent + digits.count);
  const int integerDigits = digits.exponent + 1;
  return static_cast<std::size_t>(digits.count > integerDigits ? digits.count + 1 : integerDigits);
}

char* PutFixed(char* at, char* last, const ShortestDigits& digits) {
  std::string_view all(digits.digit, static_cast<std::size_t>(digits.count));
  char text[340];
  std::size_t size = 0;
  if (digits.exponent < 0) {
    text[size++] = '0';
    text[size++] = '.';
    for (int zero = digits.exponent + 1; zero < 0; ++zero) text[size++] = '0';
    all.copy(text + size, all.size());
    size += all.size();
  } else {
    // No fewer digits than the integer part (a whole number past its digits is written by
    // Shortest itself), the point only before further ones.
    const auto integerDigits = static_cast<std::size_t>(digits.exponent + 1);
    size = all.copy(text, integerDigits);
    if (all.size() > integerDigits) {
      text[size++] = '.';
      size += all.copy(text + size, all.size() - integerDigits, integerDigits);
    }
  }
  return Put(at, last, text, size);
}

}  // namespace

char* Shortest(char* first, char* last, double value, bool scientific) {
  if (std::signbit(value)) first = Put(first, last, "-", 1);
  const double magnitude = std::fabs(value);
  if (std::isinf(magnitude)) return Put(first, last, "inf", 3);
  if (std::isnan(magnitude)) return Put(first, last, "nan", 3);
  ShortestDigits digits;
  if (magnitude == 0) {
    digits.digit[0] = '0';
    digits.count = 1;
  } else {
    digits = ShortestOf(magnitude);
  }
  if (scientific || ScientificSize(digits) < FixedSize(digits)) {
    return PutScientific(first, last, digits);
  }
  if (digits.exponent >= digits.count) {
    // A whole number past its shortest digits is written with its exact digits, not zeros.
    char text[340];
    const int size = std::snprintf(text, sizeof text, "%.0f", magnitude);
    return Put(first, last, text, static_cast<std::size_t>(size));
  }
  return PutFixed(first, last, digits);
}

char* Precision(char* first, char* last, long double value, std::chars_format format,
                int precision) {
  char text[64];
  const char* form = format == std::chars_format::scientific ? "%.*Le" : "%.*Lg";
  const int size = std::snprintf(text, sizeof text, form, precision, value);
  if (size < 0 || static_cast<std::size_t>(size) >= sizeof text) return last;
  return Put(first, last, text, static_cast<std::size_t>(size));
}

}  // namespace printf_chars

#if CARRIER_FLOAT_TO_CHARS

char* ShortestChars(char* first, char* last, double value) {
  return std::to_chars(first, last, value).ptr;
}
char* ShortestScientificChars(char* first, char* last, double value) {
  return std::to_chars(first, last, value, std::chars_format::scientific).ptr;
}
char* PrecisionChars(char* first, char* last, double value, std::chars_format format,
                     int precision) {
  return std::to_chars(first, last, value, format, precision).ptr;
}
char* PrecisionChars(char* first, char* last, long double value, std::chars_format format,
                     int precision) {
  return std::to_chars(first, last, value, format, precision).ptr;
}

#else

char* ShortestChars(char* first, char* last, double value) {
  return printf_chars::Shortest(first, last, value, false);
}
char* ShortestScientificChars(char* first, char* last, double value) {
  return printf_chars::Shortest(first, last, value, true);
}
char* PrecisionChars(char* first, char* last, double value, std::chars_format format,
                     int precision) {
  return printf_chars::Precision(first, last, value, format, precision);
}
char* PrecisionChars(char* first, char* last, long double value, std::chars_format format,
                     int precision) {
  return printf_chars::Precision(first, last, value, format, precision);
}

#endif
