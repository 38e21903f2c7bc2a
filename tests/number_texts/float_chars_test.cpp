/*
 * Compares the text printf_chars writes for floating-point values with what std::to_chars writes,
 * character for character. Each check passes one value, with the same form and precision, to a
 * Standard and a FromPrintf helper and wants equal strings. Shortest forms are checked on doubles,
 * forms with a precision on long doubles. The values come from a list of edge cases and from
 * generators with fixed seeds, so a failure comes back on the next run.
 */
#include "number_texts/float_chars.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

std::string Standard(double value, bool scientific) {
  // Room enough, because the plain shortest form takes the shorter of fixed and scientific: 1e300
  // is written as 1e+300, not as 301 digits. A double then needs at most 24 characters.
  char text[64];
  const auto written =
      scientific ? std::to_chars(text, text + sizeof text, value, std::chars_format::scientific)
                 : std::to_chars(text, text + sizeof text, value);
  // to_chars writes no terminating zero, so the returned end pointer bounds the string.
  return std::string(text, written.ptr);
}

std::string FromPrintf(double value, bool scientific) {
  char text[64];
  return std::string(text, printf_chars::Shortest(text, text + sizeof text, value, scientific));
}

std::string Standard(long double value, std::chars_format format, int precision) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, value, format, precision).ptr);
}

std::string FromPrintf(long double value, std::chars_format format, int precision) {
  char text[64];
  return std::string(text,
                     printf_chars::Precision(text, text + sizeof text, value, format, precision));
}

// Edge values: powers of two (whose lower neighbour lies nearer), the ends of the double range,
// the places where the fixed and the scientific forms change over, ties of printf's rounding.
std::vector<double> EdgeValues() {
  std::vector<double> values = {0.0,       -0.0,
                                1.0,       0.1,
                                0.3,       1e-5,
                                1e-4,      123456.0,
                                1e16,      1e15,
                                1e21,      1e22,
                                1e23,      5e-324,
                                0x1p-1022, 1.7976931348623157e308,
                                2.5,       0.125,
                                300.0,     9.5e-5,
                                1234.5,    100.0,
                                1e100,     -4.2e-17,
                                1.6e-19,   std::numeric_limits<double>::infinity(),
                                -1e300};
  // From the smallest subnormal, 2^-1074, to the largest power of two a double holds; ldexp is
  // exact over this whole range.
  for (int exponent = -1074; exponent <= 1023; ++exponent)
    values.push_back(std::ldexp(1.0, exponent));
  for (int exponent = -30; exponent <= 30; ++exponent) {
    values.push_back(std::pow(10.0, exponent));
    values.push_back(1.5 * std::pow(10.0, exponent));
  }
  return values;
}

std::vector<double> RandomValues() {
  std::mt19937_64 random(20270103);
  std::vector<double> values;
  for (int i = 0; i < 200000; ++i) {
    // Random bits spread the values over all exponents, subnormals included; the NaNs and
    // infinities among them are dropped.
    const double value = std::bit_cast<double>(random());
    if (std::isfinite(value)) values.push_back(value);
  }
  // Random bits seldom land near everyday magnitudes, so these add values between 1e-30 and 1e30.
  std::uniform_real_distribution<double> decades(-30, 30);
  for (int i = 0; i < 50000; ++i) values.push_back(std::pow(10.0, decades(random)));
  return values;
}

TEST(FloatChars, ShortestFormsAreTheStandardLibrarys) {
  for (const auto& values : {EdgeValues(), RandomValues()}) {
    for (double value : values) {
      for (bool scientific : {false, true}) {
        ASSERT_EQ(FromPrintf(value, scientific), Standard(value, scientific))
            << std::hexfloat << value << (scientific ? " scientific" : "");
      }
    }
  }
}

TEST(FloatChars, FormsWithAPrecisionAreTheStandardLibrarys) {
  std::vector<long double> values;
  for (double value : EdgeValues()) values.push_back(value);
  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    const double value = std::bit_cast<double>(random());
    if (std::isfinite(value)) values.push_back(value);
  }
  // The extended values nearest 1.12 (8.96 / 8) and 0.001 (8.192 / 8192).
  values.push_back(0x8.f5c28f5c28f5c29p-3L);  // extended values, not doubles
  values.push_back(0x8.3126e978d4fdf3bp-13L);
  values.push_back(std::numeric_limits<long double>::max());
  for (long double value : values) {
    // The precision counts significant digits in the general form but decimals in the scientific
    // one: at 6, 1234.5 gives 1234.5 and 1.234500e+03.
    for (int precision : {1, 6, 12, 15, 17}) {
      for (auto format : {std::chars_format::general, std::chars_format::scientific}) {
        ASSERT_EQ(FromPrintf(value, format, precision), Standard(value, format, precision))
            << std::hexfloat << value << " precision " << precision;
      }
    }
  }
}

}  // namespace
