#include "number_texts/extended_parse.h"

#include <gtest/gtest.h>
#include <locale.h>
#include <stdlib.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// The C library's own conversion to the x87 extended format, which the integer conversion must
// equal bit for bit (this build's long double is that format).
long double Library(const std::string& text) {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  return strtold_l(text.c_str(), nullptr, c);
}

void ExpectSameBits(const std::string& text) {
  const long double ours = ExtendedFromDecimal(text);
  const long double library = Library(text);
  // Ten bytes hold the x87 value; the rest of the long double is padding.
  ASSERT_EQ(std::memcmp(&ours, &library, 10), 0)
      << text << ": " << std::hexfloat << ours << " against " << library;
}

TEST(ExtendedParse, EdgesOfTheFormatAreTheLibrarys) {
  const std::vector<std::string> texts = {
      "0",
      "-0",
      "0.000",
      "1",
      "39",
      "45",
      "1.12",
      "0.001",
      "1e16",
      "1e10",
      "-2.5",
      "+7",
      // Midpoints between neighbours of 2^64 and their near sides.
      "18446744073709551617",
      "18446744073709551619",
      "18446744073709551617.0000000000000000001",
      "18446744073709551616.9999999999999999999",
      "36893488147419103233",
      // The ends of the range: the largest value, overflow, subnormals, underflow to zero.
      "1.18973149535723176502e+4932",
      "1.18973149535723176508575932662800702e4932",
      "1.2e4932",
      "1e4933",
      "3.6451995318824746025e-4951",
      "3.645199531882474602528e-4951",
      "1.8225997659412373012e-4951",
      "1.8225997659412373013e-4951",
      "1e-4952",
      "1e-5000",
      "3.3621031431120935063e-4932",
      "3.3621031431120935062e-4932",
      "1e400",
      "1e-400",
      // Many digits, and digits past the point written as an exponent.
      "123456789012345678901234567890123456789012345678901234567890",
      "0.000000000000000000000000000000000000000000000000000000123456789012345678901",
      "9999999999999999999999",
      "99999999999999999999.5",
      "1.00000000000000000005421010862427522170037264004349708557128906250000001",
      "1.0000000000000000000542101086242752217003726400434970855712890625",
  };
  for (const std::string& text : texts) ExpectSameBits(text);
}

TEST(ExtendedParse, RandomTextsAreTheLibrarys) {
  std::mt19937_64 random(20270103);
  std::uniform_int_distribution<int> digitCount(1, 40), digit(0, 9), exponent(-4960, 4940);
  std::uniform_int_distribution<int> smallExponent(-40, 40), point(0, 40);
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    const int count = digitCount(random);
    const int at = point(random);
    for (int d = 0; d < count; ++d) {
      if (d == at) text.push_back('.');
      text.push_back(static_cast<char>('0' + digit(random)));
    }
    const int power = i % 4 == 0 ? exponent(random) : smallExponent(random);
    text.push_back('e');
    text.append(std::to_string(power));
    ExpectSameBits(text);
  }
}

}  // namespace
