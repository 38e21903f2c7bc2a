/*
 * Turns floating-point values into text by working on their decimal digits. FormatNumber answers
 * NaN and infinities itself, expands the magnitude once, and hands the expansion with a separate
 * sign to the form its pattern selects. That form cuts the expansion with KeepDigits and assembles
 * its text in a TextBuilder; WholeForm and DecimalsForm pass the uncut expansion on to GeneralForm
 * when the rounded number is too large. The ShortestText overloads and SignificantText take
 * another path: they convert a double in a character buffer and, where a separator is given, swap
 * the point for it.
 */
#include "number_texts/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "number_texts/decimal_digits.h"
#include "number_texts/float_chars.h"

namespace {

constexpr int kGeneralFormDigits = 15;
// Under the whole-number and fixed patterns, a rounded magnitude of 10^18 or more is written in
// the general form.
constexpr int kGeneralFormFromExponent = 18;

// The Put functions write at size_ without comparing it with the array's end, so a form that gains
// characters must first be measured against the 64 bytes.
class TextBuilder {
 public:
  void Put(char c) { text_[size_++] = c; }
  void Put(std::string_view part) {
    std::memcpy(text_ + size_, part.data(), part.size());
    size_ += part.size();
  }
  void PutInteger(int value) {
    size_ = static_cast<std::size_t>(std::to_chars(text_ + size_, text_ + sizeof text_, value).ptr -
                                     text_);
  }
  // The exponent with at least `minDigits` digits, zero-padded.
  void PutExponentDigits(int magnitude, int minDigits) {
    // An exponent of 5 becomes "05", while 12 and 4951 are written as they are.
    if (minDigits == 2 && magnitude < 10) Put('0');
    PutInteger(magnitude);
  }
  std::string Text() const { return std::string(text_, size_); }

 private:
  char text_[64];
  std::size_t size_ = 0;
};

// Exponent magnitudes of extended values reach 4951, so no text here exceeds 64 bytes: a sign,
// 18 integer digits, a separator of up to four bytes, five decimals, or an exponent form.

std::string GeneralForm(bool negative, const Digits& expansion, std::string_view separator) {
  // 2.5 x 10^19 keeps 15 digits, "250000000000000"; dropping the zeros leaves "25", and the text
  // reads "2.5E19".
  Digits digits = KeepDigits(expansion, kGeneralFormDigits);
  while (digits.count > 1 && digits.digit[digits.count - 1] == '0') --digits.count;
  TextBuilder text;
  if (negative) text.Put('-');
  text.Put(digits.digit[0]);
  if (digits.count > 1) {
    text.Put(separator);
    text.Put(std::string_view(digits.digit + 1, static_cast<std::size_t>(digits.count - 1)));
  }
  text.Put('E');
  if (digits.exponent < 0) text.Put('-');
  text.PutInteger(std::abs(digits.exponent));
  return text.Text();
}

std::string WholeForm(bool negative, const Digits& expansion, std::string_view separator) {
  const Digits digits = KeepDigits(expansion, expansion.exponent + 1);
  // Tested after rounding, because a carry can lift the exponent, as when 9.7 becomes 10.
  // GeneralForm gets the uncut expansion so that its 15 digits are not rounded from digits already
  // cut here.
  if (!digits.IsZero() && digits.exponent >= kGeneralFormFromExponent) {
    return GeneralForm(negative, expansion, separator);
  }
  TextBuilder text;
  // A value such as -0.3 rounds to zero and reads "0000", without a sign.
  if (negative && !digits.IsZero()) text.Put('-');
  const int integerDigits = digits.IsZero() ? 1 : digits.exponent + 1;
  for (int pad = integerDigits; pad < 4; ++pad) text.Put('0');
  for (int power = integerDigits - 1; power >= 0; --power) text.Put(digits.DigitAt(power));
  return text.Text();
}

// "0.00000" (five decimals, all shown) or "0.###" (up to three, trailing zeros left out).
std::string DecimalsForm(bool negative, const Digits& expansion, std::string_view separator,
                         int decimals, bool trailingZeros) {
  // Counts the integer digits plus the decimals: 300.25 has exponent 2, so three decimals keep 2 +
  // 1 + 3 = 6 digits.
  const Digits digits = KeepDigits(expansion, expansion.exponent + 1 + decimals);
  if (!digits.IsZero() && digits.exponent >= kGeneralFormFromExponent) {
    return GeneralForm(negative, expansion, separator);
  }
  TextBuilder text;
  if (negative && !digits.IsZero()) text.Put('-');
  // Starting no lower than power 0 gives 0.05 its leading "0".
  const int topPower = digits.IsZero() ? 0 : std::max(digits.exponent, 0);
  for (int power = topPower; power >= 0; --power) text.Put(digits.DigitAt(power));
  // For 2.5 with up to three decimals this moves from -3 to -1, so one decimal is written; for 5
  // it reaches 0 and the separator is left out too.
  int lastDecimal = -decimals;
  while (!trailingZeros && lastDecimal < 0 && digits.DigitAt(lastDecimal) == '0') ++lastDecimal;
  if (lastDecimal < 0) text.Put(separator);
  for (int power = -1; power >= lastDecimal; --power) text.Put(digits.DigitAt(power));
  return text.Text();
}

std::string ScientificForm(bool negative, const Digits& expansion, std::string_view separator) {
  const Digits digits = KeepDigits(expansion, 6);
  TextBuilder text;
  if (negative) text.Put('-');
  text.Put(digits.DigitAt(digits.exponent));
  text.Put(separator);
  for (int place = 1; place <= 5; ++place) text.Put(digits.DigitAt(digits.exponent - place));
  text.Put('E');
  text.Put(digits.exponent < 0 ? '-' : '+');
  text.PutExponentDigits(std::abs(digits.exponent), 2);
  return text.Text();
}

}  // namespace

std::string FormatNumber(NumberPattern pattern, long double value, std::string_view separator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  // False for negative zero, which therefore takes no sign.
  const bool negative = value < 0;
  Digits expansion;  // zero: no digits
  if (value != 0) {
    // How many digits the pattern keeps for a decimal exponent (the general form, for 10^18 and
    // beyond, keeps more than the shortest digits are used for).
    expansion = ExpansionForKeeping(std::fabs(value), [pattern](int exponent) {
      // These counts must match those the forms pass to KeepDigits: an exponent of 2 gives 3, 8, 6
      // and 6 in the order of the cases.
      switch (pattern) {
        case NumberPattern::Whole:
          return exponent + 1;
        case NumberPattern::FiveDecimals:
          return exponent + 6;
        case NumberPattern::Scientific:
          return 6;
        case NumberPattern::UpToThreeDecimals:
          return exponent + 4;
      }
      return kExpansionDigits;
    });
  }
  switch (pattern) {
    case NumberPattern::Whole:
      return WholeForm(negative, expansion, separator);
    case NumberPattern::FiveDecimals:
      return DecimalsForm(negative, expansion, separator, 5, true);
    case NumberPattern::Scientific:
      return ScientificForm(negative && !expansion.IsZero(), expansion, separator);
    case NumberPattern::UpToThreeDecimals:
      return DecimalsForm(negative, expansion, separator, 3, false);
  }
  return {};
}

std::string ShortestText(double value) {
  char text[32];
  return std::string(text, ShortestChars(text, text + sizeof text, value));
}

namespace {

std::string WithSeparator(std::string text, std::string_view separator) {
  // Texts without a point, such as "39" or "1e+16", pass unchanged.
  if (const std::size_t point = text.find('.'); point != std::string::npos && separator != ".") {
    text.replace(point, 1, separator);
  }
  return text;
}

}  // namespace

std::string ShortestText(double value, std::string_view separator) {
  return WithSeparator(ShortestText(value), separator);
}

std::string SignificantText(double value, int digits, std::string_view separator) {
  char text[32];
  char* end = PrecisionChars(text, text + sizeof text, value, std::chars_format::general, digits);
  return WithSeparator(std::string(text, end), separator);
}
