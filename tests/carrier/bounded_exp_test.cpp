/*
 * Tests the exponential at its two cut-offs, infinity with a report above and silent zero below,
 * and its equality with std::exp between them.
 */
#include "carrier/bounded_exp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(BoundedExp, ReportsOverflowOnceAndGivesInfinity) {
  int reports = 0;
  const OverflowReport report = [&] { ++reports; };
  EXPECT_EQ(BoundedExp(710, report), std::numeric_limits<double>::infinity());
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(BoundedExp(709.7822265625, report), std::numeric_limits<double>::infinity());
  EXPECT_EQ(reports, 2);
  // The nearest double below the bound is still computed normally and adds no report, so the
  // cut-off starts exactly at the bound.
  EXPECT_EQ(BoundedExp(std::nextafter(709.7822265625, 0.0), report),
            std::exp(std::nextafter(709.7822265625, 0.0)));
  EXPECT_EQ(reports, 2);
}

TEST(BoundedExp, GivesZeroSilentlyAtAndBelowTheUnderflowBound) {
  int reports = 0;
  const OverflowReport report = [&] { ++reports; };
  EXPECT_EQ(BoundedExp(-710, report), 0.0);
  EXPECT_EQ(BoundedExp(-708.39599609375, report), 0.0);
  // Stepping toward 0 from a negative bound goes up, into the computed range.
  const double justAbove = std::nextafter(-708.39599609375, 0.0);
  EXPECT_EQ(BoundedExp(justAbove, report), std::exp(justAbove));
  EXPECT_GT(BoundedExp(justAbove, report), 0.0);
  EXPECT_EQ(reports, 0);
}

TEST(BoundedExp, IsTheExponentialInBetween) {
  EXPECT_EQ(BoundedExp(0, {}), 1.0);
  EXPECT_EQ(BoundedExp(-1.5, {}), std::exp(-1.5));
  EXPECT_EQ(BoundedExp(700, {}), std::exp(700.0));
}
