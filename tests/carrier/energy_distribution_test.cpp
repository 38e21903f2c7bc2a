#include "carrier/energy_distribution.h"
#include "carrier/material_catalog.h"

#include <gtest/gtest.h>

#include <cmath>

#include "carrier/model_sweep.h"

namespace {

CarrierModel Model(const char* material, Statistics statistics, double ND) {
  CarrierModel model;
  model.material = *FindMaterial(material);
  model.constants = DefaultConstantsOf(model.material);
  model.statistics = statistics;
  model.donors = {{6, ND, 2}};
  model.acceptors = {{30, 1e13, 4}};
  return model;
}

// The integrals of the two distributions, by quadrature over the whole band, are the model's n
// and p: at 50, 300 and 1000 K, under both statistics, also degenerate (GaAs, ND = 1e19).
TEST(EnergyDistribution, IntegralsAreTheDensities) {
  for (const auto& [material, ND] : {std::pair{"Si-constant-masses", 1e16}, std::pair{"GaAs", 1e19}}) {
    for (Statistics statistics : {Statistics::Boltzmann, Statistics::FermiDirac}) {
      const CarrierModel model = Model(material, statistics, ND);
      for (double T : {50.0, 300.0, 1000.0}) {
        const ModelRow row = SolveGeneralModel(T, model, 0.5 * BandGap(model.material, T));
        const EnergyDistribution d = DistributionAt(model, T, row.EF);
        EXPECT_NEAR(d.n / row.n, 1, 1e-6) << material << ' ' << T;
        if (row.p > 0) {
          EXPECT_NEAR(d.p / row.p, 1, 1e-6) << material << ' ' << T;
        } else {
          EXPECT_EQ(d.p, 0) << material << ' ' << T;  // below the double's range, as the model's
        }
      }
    }
  }
}

// The points: electrons from Ec up, holes from Ev down, zero at the band edge, and past the
// Fermi level in a degenerate band.
TEST(EnergyDistribution, PointsCoverTheBands) {
  const CarrierModel model = Model("GaAs", Statistics::FermiDirac, 1e19);
  const ModelRow row = SolveGeneralModel(300, model, 0.7);
  const EnergyDistribution d = DistributionAt(model, 300, row.EF, 101);
  ASSERT_EQ(d.electrons.size(), 101u);
  EXPECT_EQ(d.electronEnergy.front(), d.Ec);
  EXPECT_EQ(d.electrons.front(), 0);
  EXPECT_GT(d.electronEnergy.back(), row.EF + 19 * d.kT);
  EXPECT_EQ(d.holeEnergy.front(), 0);
  EXPECT_LT(d.holeEnergy.back(), 0);
}

}  // namespace
