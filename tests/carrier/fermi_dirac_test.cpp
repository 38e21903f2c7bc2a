// The Fermi-Dirac integrals F_1/2 and F_-1/2 against GSL and against mpmath at 40 digits, range
// by range: the accuracy table is printed, and every range must hold its bound.
#include "carrier/fermi_dirac.h"

#include <gsl/gsl_sf_fermi_dirac.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Range {
  double from, to;
};
// Neighbouring ranges share an end and leave no gap from -700 to 1e4. The order matters, because
// the mpmath test files a value under the first range that holds it.
constexpr Range kRanges[] = {{-700, -50}, {-50, -2}, {-2, 0},   {0, 2},
                             {2, 10},     {10, 40},  {40, 100}, {100, 1e4}};

// A relative bound, about nine times the spacing of doubles at 1 (2.2e-16).
constexpr double kBound = 2e-15;

// Dividing before subtracting keeps the error meaningful for tiny values: at eta = -700 the
// integrals are near 1e-304, still a normal double. The reference must not be 0.
double RelativeError(double value, double reference) { return std::abs(value / reference - 1); }

std::string RangeText(const Range& range) {
  // "%g" writes at most 13 characters for a double, so two of them, the four of punctuation and
  // the terminator need 31.
  char text[40];
  std::snprintf(text, sizeof text, "[%g, %g]", range.from, range.to);
  return text;
}

struct Worst {
  double half = 0, minusHalf = 0;
};

// GSL's own values carry its error estimate, which reaches 6e-15 near eta = 30: the bound against
// GSL is ours plus that estimate.
TEST(FermiDirac, AgreesWithGslWithinItsOwnErrorEstimate) {
  std::printf("%-16s %-22s %-22s\n", "eta", "F_1/2 vs GSL", "F_-1/2 vs GSL");
  for (const Range& range : kRanges) {
    Worst worst;
    constexpr int kPoints = 4000;
    for (int i = 0; i <= kPoints; ++i) {
      // The range's width is a double and is multiplied first, so i / kPoints is never an integer
      // division. Both ends are sampled, which makes 4001 points; [0, 2] is walked in steps of
      // 0.0005.
      const double eta = range.from + (range.to - range.from) * i / kPoints;
      gsl_sf_result half, minusHalf;
      ASSERT_EQ(gsl_sf_fermi_dirac_half_e(eta, &half), 0) << eta;
      ASSERT_EQ(gsl_sf_fermi_dirac_mhalf_e(eta, &minusHalf), 0) << eta;
      const double errorHalf = RelativeError(FermiDiracHalf(eta), half.val);
      const double errorMinusHalf = RelativeError(FermiDiracMinusHalf(eta), minusHalf.val);
      // GSL's err is absolute, so dividing by val makes it relative like kBound. A printed worst
      // error may therefore exceed kBound without a failure.
      EXPECT_LE(errorHalf, kBound + half.err / half.val) << eta;
      EXPECT_LE(errorMinusHalf, kBound + minusHalf.err / minusHalf.val) << eta;
      worst.half = std::max(worst.half, errorHalf);
      worst.minusHalf = std::max(worst.minusHalf, errorMinusHalf);
    }
    std::printf("%-16s %-22.2e %-22.2e\n", RangeText(range).c_str(), worst.half, worst.minusHalf);
  }
}

TEST(FermiDirac, AgreesWithFortyDigitValuesWithin2e15) {
  // The macro must expand to a string literal, since the path is joined to it at compile time.
  std::ifstream file(CARRIER_TEST_DATA_DIR "/fermi_dirac_mpmath.txt");
  ASSERT_TRUE(file) << "the stored mpmath values";
  std::vector<Worst> worst(std::size(kRanges));
  std::vector<int> points(std::size(kRanges));
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    double eta, half, minusHalf;
    // A malformed line ends the test here, before its numbers could be compared.
    ASSERT_TRUE(fields >> eta >> half >> minusHalf) << line;
    const double errorHalf = RelativeError(FermiDiracHalf(eta), half);
    const double errorMinusHalf = RelativeError(FermiDiracMinusHalf(eta), minusHalf);
    EXPECT_LE(errorHalf, kBound) << eta;
    EXPECT_LE(errorMinusHalf, kBound) << eta;
    // Both ends count as inside, so a shared end goes to the earlier range: eta = 0 matches [-2,
    // 0], index 2, and not [0, 2].
    const auto range = std::find_if(std::begin(kRanges), std::end(kRanges),
                                    [eta](const Range& r) { return eta >= r.from && eta <= r.to; });
    ASSERT_NE(range, std::end(kRanges)) << eta;
    const auto r = static_cast<std::size_t>(range - std::begin(kRanges));
    worst[r].half = std::max(worst[r].half, errorHalf);
    worst[r].minusHalf = std::max(worst[r].minusHalf, errorMinusHalf);
    ++points[r];
  }
  std::printf("%-16s %-8s %-22s %-22s\n", "eta", "points", "F_1/2 vs mpmath", "F_-1/2 vs mpmath");
  for (std::size_t r = 0; r < std::size(kRanges); ++r) {
    // Without this an empty or shortened data file would pass, as the loop above would have
    // nothing to compare. At least six points are needed in each range.
    EXPECT_GT(points[r], 5) << "every range is checked";
    std::printf("%-16s %-8d %-22.2e %-22.2e\n", RangeText(kRanges[r]).c_str(), points[r],
                worst[r].half, worst[r].minusHalf);
  }
}

// The logarithm and the slope the solver takes agree with the two integrals, and stay finite and
// in their limits beyond the tables.
TEST(FermiDirac, LogarithmAndSlopeFollowTheIntegrals) {
  for (double eta : {-700.0, -49.0, -3.5, -1e-9, 0.0, 1e-9, 1.0, 7.3, 39.9, 40.0, 41.0, 5e3}) {
    const LogFermiDiracHalfSloped f = LogFermiDiracHalfWithSlope(eta);
    // The tolerance is absolute while the logarithm is below 1 in size and relative above: near
    // eta = -700 it is about 2.8e-13.
    EXPECT_NEAR(f.value, std::log(FermiDiracHalf(eta)), 4e-16 * std::max(1.0, std::abs(f.value)))
        << eta;
    EXPECT_NEAR(f.slope, FermiDiracMinusHalf(eta) / FermiDiracHalf(eta), 4e-16 * f.slope) << eta;
    EXPECT_EQ(f.value, LogFermiDiracHalf(eta)) << eta;
  }
  // Here the value is not compared with the logarithm of the integral: F_1/2 grows as eta^1.5,
  // which at 1e300 would be 1e450, beyond a double. The slope of 1.5 ln(eta) is 1.5 / eta, and its
  // corrections, of relative order 1 / eta^2, vanish in rounding.
  for (double eta : {1e150, 1e300}) {
    const LogFermiDiracHalfSloped f = LogFermiDiracHalfWithSlope(eta);
    EXPECT_TRUE(std::isfinite(f.value) && f.slope > 0 && f.slope == 1.5 / eta) << eta;
  }
}

}  // namespace
