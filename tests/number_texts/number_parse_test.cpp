/*
 * Checks that ParseNumber turns a text and a decimal separator into a long double, and raises
 * EConvertError for a text that is no number. Two parameterized suites hold tables of accepted and
 * refused texts, while separate tests cover embedded NULs, other separators and rounding. The last
 * test sends random doubles through FormatNumber and back, which holds the writer and the reader
 * to one notation. Values are compared exactly, and the rounding test assumes a long double with a
 * 64-bit mantissa.
 */
#include "number_texts/number_parse.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>

#include "base/exceptions.h"
#include "number_texts/number_format.h"

namespace {

struct ParseCase {
  const char* text;
  long double value;
};

// GoogleTest finds this by argument-dependent lookup; the quotes make leading and trailing spaces
// visible in a failed case.
void PrintTo(const ParseCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class ParseNumberValid : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberValid, ReadsTheValue) {
  std::string separator(".");
  EXPECT_EQ(ParseNumber(GetParam().text, separator), GetParam().value);
}

// Digits may be missing on either side of the separator, and an exponent without digits counts as
// zero: "2E-" reads as 2. An underflow such as 1e-4999 gives 0, not an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseNumberValid,
    testing::Values(ParseCase{"39", 39}, ParseCase{"1e16", 1e16L},
                    ParseCase{"1.23457E+10", 12345700000.0L}, ParseCase{"0300", 300},
                    ParseCase{" -1.5 ", -1.5L}, ParseCase{"+.5", 0.5L}, ParseCase{"5.", 5},
                    ParseCase{".", 0}, ParseCase{"-.", 0}, ParseCase{".e7", 0}, ParseCase{"1e", 1},
                    ParseCase{"1e+", 1}, ParseCase{"2E-", 2}, ParseCase{"0.1", 0.1L},
                    ParseCase{"1e500", 1e500L}, ParseCase{"1e4932", 1e4932L},
                    ParseCase{"1e-4999", 0}, ParseCase{"1e-4940", 1e-4940L},
                    ParseCase{"1e0000000000000000003", 1000},
                    ParseCase{"0.000000000000000000000000000000000000001e39", 1},
                    ParseCase{"1.000000000000000000000000000000000000000001", 1},
                    ParseCase{"4.94066E-324", 4.94066e-324L}, ParseCase{"1E18", 1e18L},
                    ParseCase{"-2.5E19", -2.5e19L}, ParseCase{"   7   ", 7}));

class ParseNumberInvalid : public testing::TestWithParam<const char*> {};

TEST_P(ParseNumberInvalid, RaisesConvertErrorQuotingTheWholeText) {
  std::string separator(".");
  const std::string text = GetParam();
  try {
    ParseNumber(text, separator);
    FAIL() << "no error for \"" << text << '"';
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message(), "'" + text + "' は浮動小数点数ではありません");
  }
}

// An exponent of -5000 is refused although -4999 reads as 0. Spaces may surround a number, but
// tabs, line ends and the ideographic space may not.
INSTANTIATE_TEST_SUITE_P(Cases, ParseNumberInvalid,
                         testing::Values("", " ", "1,5", "1 000", "- 5", "1e5000", "1e-5000",
                                         "1e4999", "INF", "nan", "39\n", "39\r\n", "\t39",
                                         "3\xE3\x80\x80", "1..5", "1.5.", "e5", "+", "-", "1e5e5",
                                         "0x10", "1e+-5", "abc", "１２", "1e49999", "--1", "1 e5"));

TEST(ParseNumber, EmbeddedNulIsNotTheEnd) {
  EXPECT_THROW(ParseNumber(std::string("39\0", 3), "."), EConvertError);
  // The literal is split because \05 would be one octal escape; length 4 covers '3', '9', NUL and
  // '5'.
  EXPECT_THROW(ParseNumber(std::string("39\0"
                                       "5",
                                       4),
                           "."),
               EConvertError);
}

TEST(ParseNumber, AcceptsOnlyTheCurrentSeparator) {
  std::string separator(",");
  EXPECT_EQ(ParseNumber("1,5", separator), 1.5L);
  EXPECT_EQ(ParseNumber("-,25e1", separator), -2.5L);
  EXPECT_THROW(ParseNumber("1.5", separator), EConvertError);
  // This separator takes two bytes in UTF-8, so it must be matched as a string, not as one char.
  separator = "٫";
  EXPECT_EQ(ParseNumber("1٫5", separator), 1.5L);
  EXPECT_THROW(ParseNumber("1,5", separator), EConvertError);
  // A separator that is also a sign still stands only between the digits.
  separator = "+";
  EXPECT_EQ(ParseNumber("+1+5", separator), 1.5L);
}

TEST(ParseNumber, IsCorrectlyRoundedToExtendedPrecision) {
  std::string separator(".");
  // 2^-64 is half an extended ulp at 1: a tie, rounded to even (down); just above it, up.
  EXPECT_EQ(
      ParseNumber("1.0000000000000000000542101086242752217003726400434970855712890625", separator),
      1.0L);
  EXPECT_EQ(
      ParseNumber("1.0000000000000000000542101086242752217003726400434970855712890626", separator),
      1.0L + LDBL_EPSILON);
  EXPECT_EQ(ParseNumber("1.18973149535723176502e+4932", separator), LDBL_MAX);
}

// Every finite text FormatNumber writes reads back to the value it shows, which formats to the
// same text again.
TEST(ParseNumber, ReadsBackWhatFormatNumberWrites) {
  for (const char* separatorText : {".", ","}) {
    std::string separator(separatorText);
    std::mt19937_64 random(20261215);
    for (int i = 0; i < 20000; ++i) {
      double value;
      do {
        const std::uint64_t bits = random();
        std::memcpy(&value, &bits, sizeof value);
      } while (!std::isfinite(value));
      // Raw random bits spread over the whole exponent range. Every second value is cut to its
      // fraction and scaled by 2^-70 to 2^69, which brings more values near the sizes written
      // without an exponent.
      if (i % 2 == 0)
        value = std::ldexp(std::fmod(value, 1.0), static_cast<int>(random() % 140) - 70);
      for (NumberPattern pattern :
           {NumberPattern::Whole, NumberPattern::FiveDecimals, NumberPattern::Scientific}) {
        const std::string text = FormatNumber(pattern, value, separator);
        // Formatting drops digits, so the two texts are compared instead of the doubles.
        ASSERT_EQ(FormatNumber(pattern, ParseNumber(text, separator), separator), text)
            << "value " << value;
      }
    }
  }
}

}  // namespace
