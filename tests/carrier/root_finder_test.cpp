#include "carrier/root_finder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(FindRisingRoot, NarrowsABracketFoundFarFromTheGuess) {
  const auto rising = [](double x) { return std::log(x / 3.25); };
  const RootResult result =
      FindRisingRoot([&](double x) { return x > 0 ? rising(x) : -1e300; }, 1000, 0.001);
  EXPECT_TRUE(result.bracketed);
  EXPECT_TRUE(result.converged);
  EXPECT_GT(result.iterations, 0);
  EXPECT_NEAR(result.root, 3.25, 1e-12);
}

TEST(FindRisingRoot, SaysSoWhenThereIsNoBracket) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const auto alwaysAbove = [](double) { return 1.0; };
  const auto notANumber = [nan](double) { return nan; };
  for (const RootResult& result :
       {FindRisingRoot(alwaysAbove, 0, 1), FindRisingRoot(notANumber, 0, 1)}) {
    EXPECT_FALSE(result.bracketed);
    EXPECT_FALSE(result.converged);
  }
}

TEST(FindRisingRoot, SaysSoWhenTheIterationsRunOut) {
  const auto cubic = [](double x) { return x * x * x - 2; };
  const RootResult result = FindRisingRoot(cubic, 0, 10, 1);
  EXPECT_TRUE(result.bracketed);
  EXPECT_FALSE(result.converged);
  EXPECT_EQ(result.iterations, 1);
  EXPECT_TRUE(FindRisingRoot(cubic, 0, 10).converged);
}

}  // namespace
