#include "chart_data/slope_fit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "chart_data/plot_points.h"
#include "texts/table_calculation.h"
#include "texts/input_texts.h"

namespace {

// Synthetic data n = A T^a exp(-E / kT), sampled at T.
std::vector<double> Arrhenius(const std::vector<double>& T, double energy, double power) {
  std::vector<double> values;
  for (double t : T)
    values.push_back(3e19 * std::pow(t, power) * std::exp(-energy * InverseThermalEnergy(t)));
  return values;
}

TEST(FitActivation, RecoversAKnownEnergy) {
  const std::vector<double> T{20, 25, 30, 35, 40, 45, 50};
  for (double power : {0.0, 0.75, 1.5}) {
    const std::optional<SlopeFit> fit =
        FitActivation(T, Arrhenius(T, 0.0195, power), 20, 50, power);
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->slope / -0.0195, 1, 1e-3) << power;
    EXPECT_LT(fit->standardError, 1e-9);  // the points lie on the line
    EXPECT_EQ(fit->used, 7u);
  }
}

TEST(FitActivation, TwoPointsGiveTheSlopeWithoutAnError) {
  const std::vector<double> T{100, 200};
  const std::optional<SlopeFit> fit = FitActivation(T, Arrhenius(T, 0.5, 0), 200, 100, 0);
  ASSERT_TRUE(fit);
  EXPECT_NEAR(fit->slope, -0.5, 1e-12);
  EXPECT_TRUE(std::isnan(fit->standardError));
}

TEST(FitActivation, ZeroDensitiesAreLeftOutAndCounted) {
  std::vector<double> T{10, 20, 30, 40, 50};
  std::vector<double> values = Arrhenius(T, 0.04, 0);
  values[0] = 0;
  values[1] = 0;
  const std::optional<SlopeFit> fit = FitActivation(T, values, 10, 50, 0);
  ASSERT_TRUE(fit);
  EXPECT_EQ(fit->used, 3u);
  EXPECT_EQ(fit->leftOut, 2u);
  EXPECT_NEAR(fit->slope, -0.04, 1e-9);
  // Fewer than two usable points: no fit.
  EXPECT_FALSE(FitActivation(T, values, 5, 30, 0));
  EXPECT_FALSE(FitActivation(T, values, 60, 70, 0));
}

// From the table the calculation writes, as the chart reads it: the start-up inputs freeze out
// with half the donor's 39 meV, and an undoped sample shows half the 1.12 eV gap.
TEST(FitActivation, MeasuresTheIonizationEnergyAndTheGapFromTheTable) {
  const auto fitTable = [](const InputTexts& inputs, double low, double high, double power) {
    ResultsTable table;
    CalculateTable(inputs, table, nullptr, ".");
    const PlotPoints points = ReadPlotPoints(table, ".");
    std::vector<double> T, n;
    for (const SeriesPoint& point : points.electrons.Points()) {
      T.push_back(1000 / point.x);
      n.push_back(point.y);
    }
    return FitActivation(T, n, low, high, power);
  };
  const InputTexts startUp = StartUpInputTexts();
  const std::optional<SlopeFit> freezeOut = fitTable(startUp, 20, 50, 0.75);
  ASSERT_TRUE(freezeOut);
  EXPECT_NEAR(freezeOut->slope / -0.0195, 1, 0.01) << freezeOut->slope;
  const std::optional<SlopeFit> plain = fitTable(startUp, 20, 50, 0);
  ASSERT_TRUE(plain);
  EXPECT_NEAR(plain->slope, -0.0214, 0.0005);  // the prefactor matters
  const std::optional<SlopeFit> intrinsic = fitTable({"39", "0", "45", "0"}, 300, 1000, 1.5);
  ASSERT_TRUE(intrinsic);
  EXPECT_NEAR(intrinsic->slope / -0.56, 1, 1e-3) << intrinsic->slope;
}

}  // namespace
