#include "number_texts/number_parse.h"

#include <locale.h>
#include <stdlib.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <string>
#include <string_view>

#include "base/checked_float.h"
#include "base/exceptions.h"
#include "number_texts/extended_parse.h"

namespace {

constexpr int kExponentReadLimit = 500;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

#if LDBL_MANT_DIG == 64
// The "C" locale, so that the conversion never follows the process's regional setting.
locale_t ClassicLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return locale;
}
#endif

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
#if LDBL_MANT_DIG == 64
  errno = 0;
  char* stop = nullptr;
  const long double value = strtold_l(number, &stop, ClassicLocale());
  if (errno == ERANGE && std::isinf(value)) throw EConvertError::NotAFloat(text);
#else
  // A wider long double, whose C library may convert it otherwise: the extended value itself.
  const std::size_t length = span.separator != nullptr && separator != "."
                                 ? canonical.size()
                                 : static_cast<std::size_t>(span.end - span.begin);
  const long double value = ExtendedFromDecimal(std::string_view(number, length));
  if (std::isinf(value)) throw EConvertError::NotAFloat(text);
#endif
  return value;
}

double ParseDouble(const std::string& text, std::string_view separator) {
  return NarrowToDouble(ParseNumber(text, separator));
}
