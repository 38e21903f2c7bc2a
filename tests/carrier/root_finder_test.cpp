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

// Newton's method: the same roots in a few evaluations, from far away and through flat parts.
TEST(FindRisingRootByNewton, FindsTheRootInFewSteps) {
  int evaluations = 0;
  const auto logarithm = [&evaluations](double x) {
    ++evaluations;
    return x > 0 ? Sloped{std::log(x / 3.25), 1 / x} : Sloped{-1e300, 0};
  };
  RootResult result = FindRisingRoot(logarithm, 3, 0.5);
  EXPECT_TRUE(result.converged);
  EXPECT_NEAR(result.root, 3.25, 1e-12);
  EXPECT_LE(evaluations, 6);
  // A guess far above: limited steps that double, then Newton inside the bracket.
  result = FindRisingRoot(logarithm, 1000, 0.001);
  EXPECT_TRUE(result.converged);
  EXPECT_NEAR(result.root, 3.25, 1e-12);
  // A sigmoid whose slope vanishes far from its root, as ln(Q- / Q+) between two plateaus.
  const auto plateaus = [](double x) {
    return Sloped{std::tanh(x - 7) + 1e-9 * (x - 7), 1 / std::pow(std::cosh(x - 7), 2) + 1e-9};
  };
  for (double guess : {-40.0, 0.0, 6.9, 50.0}) {
    result = FindRisingRoot(plateaus, guess, 0.25);
    EXPECT_TRUE(result.converged) << guess;
    EXPECT_NEAR(result.root, 7, 1e-12) << guess;
  }
}

// A slope that misleads (here of the wrong size everywhere) still ends at the root: the steps
// stay inside the bracket, and where Newton's iterations run out the bracketing search goes on.
TEST(FindRisingRootByNewton, AMisleadingSlopeStillEndsAtTheRoot) {
  const auto cubic = [](double x) { return Sloped{x * x * x - 2, 1e-6}; };
  const RootResult result = FindRisingRoot(cubic, 0, 10);
  EXPECT_TRUE(result.converged);
  EXPECT_NEAR(result.root, std::cbrt(2.0), 1e-12);
  const auto alwaysAbove = [](double) { return Sloped{1, 1}; };
  EXPECT_FALSE(FindRisingRoot(alwaysAbove, 0, 1).converged);
}

}  // namespace
