// Hall data analysed point by point, and the gap from the intrinsic conductivity.
#include "fit/hall_analysis.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/exceptions.h"

namespace {

constexpr double kCharge = 1.602176634e-19;
constexpr double kBoltzmannEv = 1.380649e-23 / kCharge;

TEST(HallAnalysis, DerivesEachPointWithItsErrors) {
  MeasuredData data;
  data.quantity = MeasuredQuantity::HallCoefficient;
  data.T = {77, 300};
  data.density = {6250, -62.5};  // cm^3/C
  data.sigma = {0.01, 0.02};
  data.conductivity = {0.5, 2.0};
  data.conductivitySigma = {0.03, 0.04};
  const std::vector<HallPoint> points = AnalyseHallData(data, ReadHallFactor("1.18", "."));
  ASSERT_EQ(points.size(), 2u);
  EXPECT_DOUBLE_EQ(points[0].muH, 6250 * 0.5);
  EXPECT_DOUBLE_EQ(points[1].muH, 62.5 * 2.0);
  EXPECT_DOUBLE_EQ(points[1].muHError, std::hypot(0.02, 0.04) * points[1].muH);
  EXPECT_DOUBLE_EQ(points[1].nH, 1.18 / (kCharge * 62.5));
  EXPECT_DOUBLE_EQ(points[1].RHError, 0.02 * 62.5);
  EXPECT_DOUBLE_EQ(points[0].rho, 2.0);
  EXPECT_DOUBLE_EQ(points[0].rhoError, 0.03 * 2.0);
  // Without the conductivity (or its uncertainty) what needs it is NaN; densities are refused.
  data.conductivity.clear();
  data.conductivitySigma.clear();
  const HallPoint bare = AnalyseHallData(data).front();
  EXPECT_TRUE(std::isnan(bare.sigma) && std::isnan(bare.muH) && std::isnan(bare.rho));
  EXPECT_DOUBLE_EQ(bare.nH, 1 / (kCharge * 6250));
  data.quantity = MeasuredQuantity::Density;
  EXPECT_THROW(AnalyseHallData(data), EInvalidModel);
}

// sigma = C T^3/2 exp(-Eg / 2kT) above an extrinsic plateau: the line through the intrinsic points
// gives Eg back; the lowest sigma T^-3/2 marks where they begin unless a temperature is given.
TEST(HallAnalysis, TakesTheGapFromTheIntrinsicConductivity) {
  const double Eg = 0.66;
  MeasuredData data;
  data.quantity = MeasuredQuantity::HallCoefficient;
  for (double T = 100; T <= 600; T += 20) {
    const double intrinsic = 4e4 * std::pow(T, 1.5) * std::exp(-Eg / (2 * kBoltzmannEv * T));
    const double extrinsic = 50 * std::pow(T / 300, -2.0);
    data.T.push_back(T);
    data.density.push_back(1);
    data.conductivity.push_back(T >= 440 ? intrinsic : extrinsic);
  }
  const std::optional<ConductivityGap> gap = GapFromConductivity(data, 440.0);
  ASSERT_TRUE(gap);
  EXPECT_NEAR(gap->Eg, Eg, 1e-9);
  EXPECT_LT(gap->error, 1e-9);
  EXPECT_EQ(gap->points, 9u);
  EXPECT_EQ(gap->from, 440);
  EXPECT_EQ(gap->to, 600);
  const std::optional<ConductivityGap> found = GapFromConductivity(data);
  ASSERT_TRUE(found);
  EXPECT_GE(found->from, 440);
  EXPECT_NEAR(found->Eg, Eg, 1e-9);
  EXPECT_FALSE(GapFromConductivity(data, 590.0));  // one point only
  data.conductivity.clear();
  EXPECT_FALSE(GapFromConductivity(data));
}

}  // namespace
