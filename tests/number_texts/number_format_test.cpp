/*
 * Pins the exact text FormatNumber writes for its patterns and ShortestText for plain values. Most
 * cases sit in tables that feed one parameterized test, with a point as the separator; separate
 * tests cover other separators, the two-step rounding and the pattern that drops trailing zeros.
 * Values are long double, so a table can hold numbers beyond a double, such as 1e4000.
 */
#include "number_texts/number_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <utility>

namespace {

struct FormatCase {
  NumberPattern pattern;
  long double value;
  const char* text;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its expected text
// instead of dumping the struct's bytes.
void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.text; }

constexpr auto kWhole = NumberPattern::Whole;
constexpr auto kFixed = NumberPattern::FiveDecimals;
constexpr auto kSci = NumberPattern::Scientific;

class FormatNumberTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, WritesThePatternsText) {
  std::string separator(".");
  EXPECT_EQ(FormatNumber(GetParam().pattern, GetParam().value, separator), GetParam().text);
}

// At least four digits, with ties rounded away from zero and no minus sign on a result of zero.
// From 1E18 on, the pattern gives way to an exponent form of up to 15 significant digits. The
// choice follows the rounded value: 999999999999999999.5 has 19 digits, becomes 1E18 when rounded
// to 18, and so takes the exponent form.
INSTANTIATE_TEST_SUITE_P(
    Whole, FormatNumberTest,
    testing::Values(FormatCase{kWhole, 10, "0010"}, FormatCase{kWhole, 300, "0300"},
                    FormatCase{kWhole, 1000, "1000"}, FormatCase{kWhole, 12345, "12345"},
                    FormatCase{kWhole, 0.5, "0001"}, FormatCase{kWhole, 0.49, "0000"},
                    FormatCase{kWhole, 2.5, "0003"}, FormatCase{kWhole, -2.5, "-0003"},
                    FormatCase{kWhole, -0.4, "0000"}, FormatCase{kWhole, 0, "0000"},
                    FormatCase{kWhole, 9999.5, "10000"}, FormatCase{kWhole, 1.5e20, "1.5E20"},
                    FormatCase{kWhole, 1e18, "1E18"}, FormatCase{kWhole, -2.5e19, "-2.5E19"},
                    FormatCase{kWhole, 999999999999999999.0L, "999999999999999999"},
                    FormatCase{kWhole, 999999999999999999.5L, "1E18"},
                    FormatCase{kWhole, 123456789012345678.0L, "123456789012345678"},
                    FormatCase{kWhole, 1.23456789012345678e25L, "1.23456789012346E25"},
                    FormatCase{kWhole, DBL_MAX, "1.79769313486232E308"}));

INSTANTIATE_TEST_SUITE_P(
    FiveDecimals, FormatNumberTest,
    testing::Values(FormatCase{kFixed, 0.53412345, "0.53412"}, FormatCase{kFixed, 1.12, "1.12000"},
                    FormatCase{kFixed, 0, "0.00000"}, FormatCase{kFixed, -0.0, "0.00000"},
                    FormatCase{kFixed, -0.000004, "0.00000"},
                    FormatCase{kFixed, -0.000006, "-0.00001"},
                    FormatCase{kFixed, 0.015625, "0.01563"},
                    FormatCase{kFixed, 12.3456789, "12.34568"},
                    FormatCase{kFixed, 9.999995, "10.00000"},
                    FormatCase{kFixed, 0.000005, "0.00001"}, FormatCase{kFixed, 1e-300, "0.00000"},
                    // The 18-digit expansion leaves fewer than five decimals: the rest are zeros.
                    FormatCase{kFixed, 12345678901234.56789L, "12345678901234.56790"},
                    FormatCase{kFixed, 1e18, "1E18"},
                    FormatCase{kFixed, -123456789012345678901.0L, "-1.23456789012346E20"}));

// Five decimals and a signed exponent of at least two digits, with no switch of form for large
// values. Rounding can raise the exponent: 9999996000000000 is 9.999996E+15, whose mantissa rounds
// to 10.00000 and is written as 1.00000E+16.
INSTANTIATE_TEST_SUITE_P(
    Scientific, FormatNumberTest,
    testing::Values(
        FormatCase{kSci, 1e16, "1.00000E+16"}, FormatCase{kSci, 1234567, "1.23457E+06"},
        FormatCase{kSci, 1000005, "1.00001E+06"}, FormatCase{kSci, 9999996000000000, "1.00000E+16"},
        FormatCase{kSci, 0, "0.00000E+00"}, FormatCase{kSci, -0.0, "0.00000E+00"},
        FormatCase{kSci, 2.5e-5, "2.50000E-05"}, FormatCase{kSci, -3.2e-7, "-3.20000E-07"},
        FormatCase{kSci, 1e-100, "1.00000E-100"}, FormatCase{kSci, 1, "1.00000E+00"},
        FormatCase{kSci, 5e-324, "4.94066E-324"}, FormatCase{kSci, DBL_MAX, "1.79769E+308"},
        FormatCase{kSci, 1e4000L, "1.00000E+4000"}, FormatCase{kSci, 6.28937e2, "6.28937E+02"}));

// These texts replace the pattern altogether, without padding or decimals; infinity keeps its
// sign.
INSTANTIATE_TEST_SUITE_P(
    NotFinite, FormatNumberTest,
    testing::Values(FormatCase{kWhole, std::numeric_limits<double>::quiet_NaN(), "NAN"},
                    FormatCase{kFixed, std::numeric_limits<double>::infinity(), "INF"},
                    FormatCase{kSci, -std::numeric_limits<double>::infinity(), "-INF"}));

TEST(FormatNumber, WritesTheCurrentSeparator) {
  std::string separator(",");
  EXPECT_EQ(FormatNumber(kFixed, 0.53412345, separator), "0,53412");
  EXPECT_EQ(FormatNumber(kSci, 1e16, separator), "1,00000E+16");
  EXPECT_EQ(FormatNumber(kWhole, 1.5e20, separator), "1,5E20");
  // No fraction is written, so no separator appears.
  EXPECT_EQ(FormatNumber(kWhole, 300, separator), "0300");
  // This separator takes two bytes in UTF-8, so it has to be inserted as a string, not as one
  // char.
  separator = "٫";
  EXPECT_EQ(FormatNumber(kFixed, 1.12, separator), "1٫12000");
}

// The 18-digit expansion is rounded to nearest before the pattern cuts it: a value just
// below a tie at the pattern's last place still rounds up when its 18th digit carries.
TEST(FormatNumber, RoundsTwiceFrom18Digits) {
  std::string separator(".");
  // The first literal has 19 significant digits: its final 8 rounds the 18-digit expansion up to
  // 0.015625, a tie that then goes up to 0.01563. The second fits in 18 digits, so nothing carries
  // and the 4 in the sixth decimal rounds it down.
  EXPECT_EQ(FormatNumber(kFixed, 0.01562499999999999998L, separator), "0.01563");
  EXPECT_EQ(FormatNumber(kFixed, 0.015624999999999999L, separator), "0.01562");
}

}  // namespace

// Only zeros after the separator are dropped, and the separator goes with them when no decimal is
// left: 5 gives 5, but 1000 keeps its zeros.
TEST(FormatNumber, UpToThreeDecimalsDropsTrailingZeros) {
  constexpr NumberPattern kT = NumberPattern::UpToThreeDecimals;
  const std::pair<long double, const char*> cases[] = {
      {2.5, "2.5"},        {5, "5"},         {7.5, "7.5"},   {0.0004, "0"},  {0.0005, "0.001"},
      {12.3456, "12.346"}, {-1.25, "-1.25"}, {-0.0001, "0"}, {1000, "1000"}, {1e19, "1E19"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatNumber(kT, value, "."), text) << text;
  EXPECT_EQ(FormatNumber(kT, 2.5, ","), "2,5");
}

// Unlike FormatNumber's exponent form, this one has a small e and a signed exponent.
TEST(ShortestText, TakesTheSeparator) {
  EXPECT_EQ(ShortestText(2.5, ","), "2,5");
  EXPECT_EQ(ShortestText(1e16, ","), "1e+16");
  EXPECT_EQ(ShortestText(-0.125, "٫"), "-0٫125");
}
