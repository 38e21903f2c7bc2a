/*
 * Writes axis labels from a value's decimal digits. FormatAxisLabel settles NaN and infinities,
 * expands the magnitude and passes the sign on separately; Grouped or Scientific then rounds with
 * KeepDigits, drops trailing zeros and places the separators.
 */
#include "chart_data/axis_label_format.h"

#include <cmath>
#include <string_view>

#include "number_texts/decimal_digits.h"

namespace {

constexpr int kGroupedDecimals = 3;
constexpr int kScientificDecimals = 5;

std::string_view ThousandsSeparator(std::string_view separator) {
  return separator == "," ? "." : ",";
}

std::string Grouped(bool negative, const Digits& expansion, std::string_view separator) {
  // Digits before the point plus three decimals: 1234.5678 has exponent 3, so 7 digits stay and
  // the label is "1,234.568". For 0.00001 the count is -1, so KeepDigits has to accept counts
  // below one.
  const Digits digits = KeepDigits(expansion, expansion.exponent + 1 + kGroupedDecimals);
  // Tested after rounding and before the sign is written, so a tiny negative value gives "0", not
  // "-0".
  if (digits.IsZero()) return "0";
  std::string text = negative ? "-" : "";
  // Starting at power 0 at the lowest gives 0.25 its leading zero.
  const int topPower = std::max(digits.exponent, 0);
  for (int power = topPower; power >= 0; --power) {
    text += digits.DigitAt(power);
    if (power > 0 && power % 3 == 0) text += ThousandsSeparator(separator);
  }
  int lastDecimal = kGroupedDecimals;
  while (lastDecimal > 0 && digits.DigitAt(-lastDecimal) == '0') --lastDecimal;
  if (lastDecimal > 0) {
    text += separator;
    for (int place = 1; place <= lastDecimal; ++place) text += digits.DigitAt(-place);
  }
  return text;
}

std::string Scientific(bool negative, const Digits& expansion, std::string_view separator) {
  std::string text = negative ? "-" : "";
  if (expansion.IsZero()) return text + "0E+00";
  const Digits digits = KeepDigits(expansion, 1 + kScientificDecimals);
  // The exponent comes from the rounded digits, as rounding can raise it: 9999996 becomes 1E+07,
  // not 10E+06.
  text += digits.DigitAt(digits.exponent);
  int lastDecimal = kScientificDecimals;
  while (lastDecimal > 0 && digits.DigitAt(digits.exponent - lastDecimal) == '0') --lastDecimal;
  if (lastDecimal > 0) {
    text += separator;
    for (int place = 1; place <= lastDecimal; ++place) {
      text += digits.DigitAt(digits.exponent - place);
    }
  }
  text += digits.exponent < 0 ? "E-" : "E+";
  const int magnitude = std::abs(digits.exponent);
  if (magnitude < 10) text += '0';
  text += std::to_string(magnitude);
  return text;
}

}  // namespace

std::string FormatAxisLabel(AxisLabelPattern pattern, double value, std::string_view separator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  Digits expansion;  // zero: no digits
  if (value != 0) expansion = ExpandMagnitude(std::fabs(value));
  const bool negative = value < 0 && !expansion.IsZero();
  return pattern == AxisLabelPattern::Grouped ? Grouped(negative, expansion, separator)
                                              : Scientific(negative, expansion, separator);
}
