/*
 * Tests the narrowing of a long double to double and the check of a finished double: too large
 * throws, too small passes quietly, and NaN is an invalid operation.
 */
#include "base/checked_float.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

TEST(NarrowToDouble, KeepsEveryValueInsideTheDoubleRange) {
  EXPECT_EQ(NarrowToDouble(1e16L), 1e16);
  EXPECT_EQ(NarrowToDouble(-1.5L), -1.5);
  EXPECT_EQ(NarrowToDouble(static_cast<long double>(DBL_MAX)), DBL_MAX);
  // Just above the largest double, but rounding down to it: no overflow.
  EXPECT_EQ(NarrowToDouble(static_cast<long double>(DBL_MAX) * (1 + 1e-17L)), DBL_MAX);
}

TEST(NarrowToDouble, TooSmallBecomesSubnormalOrZeroSilently) {
  EXPECT_EQ(NarrowToDouble(1e-400L), 0.0);
  // 1e-310 lies below DBL_MIN, about 2.2e-308, but above the smallest subnormal, about 4.9e-324,
  // so it stays nonzero; 1e-400 is below both.
  EXPECT_GT(NarrowToDouble(1e-310L), 0.0);
  EXPECT_LT(NarrowToDouble(1e-310L), DBL_MIN);
}

TEST(NarrowToDouble, BeyondTheDoubleRangeOverflows) {
  EXPECT_THROW(NarrowToDouble(1e400L), EOverflow);
  EXPECT_THROW(NarrowToDouble(-1e309L), EOverflow);
}

TEST(CheckedResult, ReportsOverflowAndInvalidOperations) {
  EXPECT_EQ(CheckedResult(-3.5), -3.5);
  EXPECT_THROW(CheckedResult(DBL_MAX * 2), EOverflow);
  EXPECT_THROW(CheckedResult(-std::numeric_limits<double>::infinity()), EOverflow);
  EXPECT_THROW(CheckedResult(std::numeric_limits<double>::quiet_NaN()), EInvalidOp);
}
