// Silicon at high doping: Altermatt et al.'s levels and localized shares, and the gap's
// narrowing, against their published figures and in the solved model.
#include "carrier/heavy_doping.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/exceptions.h"
#include "carrier/carrier_model.h"
#include "carrier/material_catalog.h"
#include "carrier/model_sweep.h"

namespace {

TEST(Altermatt, LevelsAndSharesFollowTheirTable) {
  struct Case {
    Dopant dopant;
    double e0, nRef, nB;
  };
  for (const Case& c :
       {Case{Dopant::Phosphorus, 45.5, 3e18, 6e18}, Case{Dopant::Arsenic, 53.7, 4e18, 1.4e19},
        Case{Dopant::Boron, 44.39, 1.7e18, 6e18}}) {
    EXPECT_NEAR(AltermattLevelOf(c.dopant, 1e12).energy, c.e0, 1e-6) << DopantName(c.dopant);
    EXPECT_NEAR(AltermattLevelOf(c.dopant, 1e12).localized, 1, 1e-9);
    EXPECT_DOUBLE_EQ(AltermattLevelOf(c.dopant, c.nRef).energy, c.e0 / 2);
    EXPECT_DOUBLE_EQ(AltermattLevelOf(c.dopant, c.nB).localized, 0.5);
  }
  // Phosphorus's exponents: c = 2 (at 2 N_ref the level is E0 / 5), d = 2.3.
  EXPECT_DOUBLE_EQ(AltermattLevelOf(Dopant::Phosphorus, 6e18).energy, 45.5 / 5);
  EXPECT_DOUBLE_EQ(AltermattLevelOf(Dopant::Phosphorus, 1.2e19).localized,
                   1 / (1 + std::pow(2.0, 2.3)));
}

CarrierModel Silicon(Ionization ionization, double ND, double dED = 45.5) {
  CarrierModel model;
  model.material = *FindMaterial("Si");
  model.constants = DefaultConstantsOf(model.material);
  model.statistics = Statistics::FermiDirac;
  model.ionization = ionization;
  model.donors = {{dED, ND, 2}};
  model.acceptors = {{45, 0, 4}};
  model.grid = ListGrid({300});
  return model;
}

double IonizedShare(const CarrierModel& model) {
  const ModelRow row = SolveGeneralModel(300, model, 1.0);
  const double fraction = IonizedFraction(model, row, SpeciesKind::Donor, 0);
  EXPECT_NEAR(row.ionizedDonors, fraction * model.donors[0].concentration,
              1e-9 * row.ionizedDonors);
  return fraction;
}

// At light doping the model is the plain incomplete ionization of phosphorus's level; the
// ionized share then dips where the level is still deep and most states localized, and comes back
// to all but 1 at 1e20 cm^-3, where nearly every state has merged with the band.
TEST(Altermatt, TheIonizedShareDipsAndRecoversWithDoping) {
  EXPECT_NEAR(IonizedShare(Silicon(Ionization::Altermatt, 1e14)),
              IonizedShare(Silicon(Ionization::Incomplete, 1e14)), 1e-6);
  double lowest = 1, lowestAt = 0;
  for (double N = 1e15; N <= 1e20; N *= 1.5) {
    const double share = IonizedShare(Silicon(Ionization::Altermatt, N));
    if (share < lowest) {
      lowest = share;
      lowestAt = N;
    }
  }
  EXPECT_GT(lowestAt, 1e18);
  EXPECT_LT(lowestAt, 2e19);
  EXPECT_LT(lowest, 0.9);
  EXPECT_GT(IonizedShare(Silicon(Ionization::Altermatt, 1e20)), 0.99);
  // The plain model keeps freezing out where Altermatt's recovers.
  EXPECT_LT(IonizedShare(Silicon(Ionization::Incomplete, 1e20)), 0.5);
  EXPECT_EQ(FindIonization(IonizationName(Ionization::Altermatt)), Ionization::Altermatt);
}

TEST(GapNarrowing, FollowsItsFormulas) {
  EXPECT_NEAR(GapNarrowingAt(GapNarrowing::Slotboom, 1.3e17), 6.92e-3 * std::sqrt(0.5), 1e-15);
  const double x = std::log(1e19 / 1.3e17);
  EXPECT_NEAR(GapNarrowingAt(GapNarrowing::Slotboom, 1e19), 6.92e-3 * (x + std::sqrt(x * x + 0.5)),
              1e-15);
  // Light doping: Slotboom's tends to 0 from above without the loss of x + |x|.
  const double far = std::log(1e10 / 1.3e17);
  EXPECT_NEAR(GapNarrowingAt(GapNarrowing::Slotboom, 1e10), 6.92e-3 * 0.5 / (2 * std::abs(far)),
              1e-3 * 6.92e-3 * 0.5 / (2 * std::abs(far)));
  EXPECT_NEAR(GapNarrowingAt(GapNarrowing::DelAlamo, 1e19), 18.7e-3 * std::log(1e19 / 7e17), 1e-15);
  EXPECT_EQ(GapNarrowingAt(GapNarrowing::DelAlamo, 5e17), 0);
  for (GapNarrowing g : {GapNarrowing::None, GapNarrowing::Slotboom, GapNarrowing::DelAlamo}) {
    EXPECT_EQ(GapNarrowingAt(g, 0), 0);
    EXPECT_EQ(FindGapNarrowing(GapNarrowingName(g)), g);
  }
}

// The narrowed gap is the model's: the row's gap, and n p = ni^2 grows by exp(dEg / kT).
TEST(GapNarrowing, NarrowsTheModelsGap) {
  CarrierModel plain = Silicon(Ionization::Incomplete, 1e19);
  plain.statistics = Statistics::Boltzmann;
  CarrierModel narrowed = plain;
  narrowed.gapNarrowing = GapNarrowing::DelAlamo;
  const double dEg = GapNarrowingAt(GapNarrowing::DelAlamo, 1e19);
  const ModelRow a = SolveGeneralModel(300, plain, 1.0), b = SolveGeneralModel(300, narrowed, 1.0);
  EXPECT_NEAR(a.Eg - b.Eg, dEg, 1e-12);
  const double kT = ConstantsOf(plain.constants).boltzmann * 300;
  EXPECT_NEAR(std::log(b.ni / a.ni), dEg / (2 * kT), 1e-9);
  EXPECT_FALSE(IsFixedModel([] {
    CarrierModel fixed;
    fixed.gapNarrowing = GapNarrowing::Slotboom;
    return fixed;
  }()));
  // A narrowing that closes the gap is refused.
  CarrierModel closing = narrowed;
  closing.material = DefaultMaterial();
  closing.material.Eg0 = 0.04;
  EXPECT_THROW(ValidateModel(closing), EInvalidModel);
}

}  // namespace
