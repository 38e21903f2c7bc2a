#include "number_texts/decimal_digits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// The digits as the forms read them (DigitAt: '0' past the kept ones), without trailing zeros.
std::string Text(const Digits& d) {
  std::string digits(d.digit, static_cast<std::size_t>(d.count));
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  if (digits.empty()) return "0";  // zero, whatever the exponent
  return digits + "e" + std::to_string(d.exponent);
}

// Kept from the shortest digits where they are safe, the digits are those the 18-digit expansion
// gives, for every place a pattern keeps: a few fixed counts and counts that follow the exponent.
TEST(DecimalDigits, ShortestDigitsKeepWhatTheFullExpansionKeeps) {
  std::vector<double> values = {2.5,
                                0.125,
                                2.675,
                                1.005,
                                0.5,
                                1e23,
                                9.5e-5,
                                1e-5,
                                5e-6,
                                1234.5,
                                999.9995,
                                0x1p-1022,
                                1.7976931348623157e308,
                                0.1,
                                1e15,
                                123456789012345.5,
                                9.999995,
                                4.35,
                                0.045,
                                4.9406564584124654e-324,
                                2.2250738585072009e-308,
                                999999.5,
                                0.9999995,
                                9.9999996e5,
                                1000,
                                99999.95,
                                1e27,
                                1e-27,
                                3e-28};
  std::mt19937_64 random(20261216);
  std::uniform_int_distribution<std::uint64_t> bits(0x0010000000000000u, 0x7FEFFFFFFFFFFFFFu);
  std::uniform_int_distribution<int> small(1, 2000000);
  for (int i = 0; i < 20000; ++i) {
    values.push_back(std::bit_cast<double>(bits(random)));
    values.push_back(small(random) / 1000.0);  // short decimals, many of them ties at a place
    values.push_back(small(random) * 5e-7);
  }
  for (double value : values) {
    const Digits full = ExpandMagnitude(value);
    for (int keep = 1; keep <= 18;
         ++keep) {  // counts from the first digit, as a pattern keeps them
      const Digits fast = ExpansionForKeeping(value, [keep](int) { return keep; });
      ASSERT_EQ(Text(KeepDigits(fast, keep)), Text(KeepDigits(full, keep)))
          << value << " keeping " << keep;
    }
    for (int offset = -2; offset <= 6; ++offset) {  // a place, whatever the first digit
      const auto keep = [offset](int exponent) { return exponent + offset; };
      const Digits fast = ExpansionForKeeping(value, keep);
      ASSERT_EQ(Text(KeepDigits(fast, keep(fast.exponent))),
                Text(KeepDigits(full, keep(full.exponent))))
          << value << " keeping exponent + " << offset;
    }
  }
}

}  // namespace
