/*
 * Checks that a quotient formed from a dividend, a divisor and the divisor's rounded reciprocal
 * equals plain division exactly. Divisors are first the kT of 100 temperatures, then random
 * numbers of either sign.
 */
#include "carrier/fused_quotient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "carrier/fermi_level_kernel.h"

namespace {

// Bit for bit the quotient of the divider, for the divisors the sweep uses and others.
TEST(FusedQuotient, EqualsDivision) {
  if (!ProcessorHasFma()) GTEST_SKIP() << "no fused multiply-add on this processor";
  // The fixed seed repeats the same operands on every run.
  std::mt19937_64 random(42);
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-60, 60);
  const FusedQuotient quotient;
  long compared = 0;
  for (int t = 10; t <= 1000; t += 10) {
    const double kT = fermi_level::kBoltzmann * t;
    const double reciprocal = 1.0 / kT;
    for (int i = 0; i < 20000; ++i) {
      // Exponents within 60 of zero keep the quotients far from overflow.
      const double a = std::ldexp(mantissa(random), exponent(random));
      ASSERT_EQ(quotient(a, kT, reciprocal), a / kT) << a << " / " << kT;
      ++compared;
    }
  }
  for (int i = 0; i < 2000000; ++i) {
    const double a = std::ldexp(mantissa(random), exponent(random));
    const double b = std::ldexp(mantissa(random), exponent(random));
    if (b == 0) continue;
    ASSERT_EQ(quotient(a, b, 1.0 / b), a / b) << a << " / " << b;
    ++compared;
  }
  // The loops offer 100 * 20000 + 2000000 = 4000000 pairs, less any skipped for a zero divisor.
  EXPECT_GT(compared, 3000000);
}

}  // namespace
