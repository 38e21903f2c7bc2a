#include "number_texts/number_parse.h"

#include <locale.h>
#include <stdlib.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "base/checked_float.h"
#include "base/extended_float.h"
#include "base/exceptions.h"

namespace {

constexpr int kExponentReadLimit = 500;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The "C" locale, so that the conversion never follows the process's regional setting.
locale_t ClassicLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return locale;
}

// The span of a text that holds the number itself, found by the grammar.
struct NumberSpan {
  const char* begin;
  const char* end;
  const char* separator;  // where the separator stands, or nullptr
  bool hasDigits;
  bool negative;
};

// Checks the whole text against the grammar; a text that fails it gives a span whose begin is
// nullptr.
NumberSpan ScanNumber(std::string_view text, std::string_view separator) {
  const char* position = text.data();
  const char* const end = text.data() + text.size();
  const auto skipSpaces = [&] {
    while (position != end && *position == ' ') ++position;
  };
  const auto skipDigits = [&] {
    const char* start = position;
    while (position != end && IsDigit(*position)) ++position;
    return position != start;
  };
  const NumberSpan invalid{nullptr, nullptr, nullptr, false, false};

  skipSpaces();
  NumberSpan span{position, nullptr, nullptr, false, false};
  if (position != end && (*position == '+' || *position == '-')) {
    span.negative = *position == '-';
    ++position;
  }
  span.hasDigits = skipDigits();
  if (std::string_view(position, static_cast<std::size_t>(end - position)).starts_with(separator)) {
    span.separator = position;
    position += separator.size();
    span.hasDigits |= skipDigits();
  }
  if (!span.hasDigits && span.separator == nullptr) return invalid;
  if (position != end && (*position == 'e' || *position == 'E')) {
    ++position;
    if (position != end && (*position == '+' || *position == '-')) ++position;
    int exponent = 0;
    while (position != end && IsDigit(*position) && exponent < kExponentReadLimit) {
      exponent = exponent * 10 + (*position - '0');
      ++position;
    }
  }
  span.end = position;
  skipSpaces();
  if (position != end) return invalid;
  return span;
}

#if LDBL_MANT_DIG != 64

// A decimal number as its significant digits d0 d1 d2 ... and the power of ten of d0.
struct DecimalDigits {
  std::string digits;
  long exponent = 0;
};

// The digits of a text in the C library's form: [sign] digits [. digits] [e [sign] digits].
DecimalDigits DigitsOfText(const char* text) {
  DecimalDigits number;
  if (*text == '+' || *text == '-') ++text;
  long integerDigits = 0;
  bool afterPoint = false;
  for (; IsDigit(*text) || *text == '.'; ++text) {
    if (*text == '.') {
      afterPoint = true;
    } else if (number.digits.empty() && *text == '0') {
      if (afterPoint) --integerDigits;  // a leading zero of the fraction
    } else {
      number.digits.push_back(*text);
      if (!afterPoint) ++integerDigits;
    }
  }
  long exponent = 0;
  if (*text == 'e' || *text == 'E') exponent = std::strtol(text + 1, nullptr, 10);
  while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
  number.exponent = integerDigits - 1 + exponent;
  return number;
}

// -1, 0 or 1 as the positive number `a` is below, equal to or above `b`.
int CompareDecimal(const DecimalDigits& a, const DecimalDigits& b) {
  if (a.digits.empty() || b.digits.empty()) {
    return static_cast<int>(!a.digits.empty()) - static_cast<int>(!b.digits.empty());
  }
  if (a.exponent != b.exponent) return a.exponent < b.exponent ? -1 : 1;
  const int order = a.digits.compare(b.digits);
  return (order > 0) - (order < 0);
}

// The number written, rounded to extended precision, from `wide`, the C library's conversion of
// it to the wider long double. Only where `wide` lies on a midpoint between two extended values
// can the double rounding go the wrong way: there the text is held against the midpoint's exact
// decimal expansion (printf writes every binary value exactly, given digits enough).
long double ExtendedFromWide(const char* text, long double wide) {
  int errorSign = 0;
  if (OnExtendedMidpoint(wide)) {
    int exponent = 0;
    static_cast<void>(std::frexp(wide, &exponent));
    const int digits = 40 + std::abs(exponent - LDBL_MANT_DIG);
    std::string exact(static_cast<std::size_t>(digits) + 16, '\0');
    std::snprintf(exact.data(), exact.size(), "%.*Le", digits, std::fabs(wide));
    const int order = CompareDecimal(DigitsOfText(text), DigitsOfText(exact.c_str()));
    errorSign = wide < 0 ? -order : order;
  }
  return RoundedToExtended(wide, errorSign);
}

#endif

}  // namespace

long double ParseNumber(const std::string& text, std::string_view separator) {
  const NumberSpan span = ScanNumber(text, separator);
  if (span.begin == nullptr) throw EConvertError::NotAFloat(text);
  // A lone separator, with or without a sign and an exponent, reads as zero.
  if (!span.hasDigits) return span.negative ? -0.0L : 0.0L;

  // The span now has the form the C library's conversion reads, but for the separator, which
  // the "C" locale wants as ".". The text stops the conversion right at the span's end: what
  // follows is a space or the terminating NUL.
  std::string canonical;
  const char* number = span.begin;
  if (span.separator != nullptr && separator != ".") {
    canonical.reserve(static_cast<std::size_t>(span.end - span.begin));
    canonical.append(span.begin, span.separator);
    canonical.push_back('.');
    canonical.append(span.separator + separator.size(), span.end);
    number = canonical.c_str();
  }
  errno = 0;
  char* stop = nullptr;
  const long double value = strtold_l(number, &stop, ClassicLocale());
  if (errno == ERANGE && std::isinf(value)) throw EConvertError::NotAFloat(text);
#if LDBL_MANT_DIG != 64
  return ExtendedFromWide(number, value);
#else
  return value;
#endif
}

double ParseDouble(const std::string& text, std::string_view separator) {
  return NarrowToDouble(ParseNumber(text, separator));
}
