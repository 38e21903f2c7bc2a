#include "carrier/band_integral.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "carrier/energy_distribution.h"
#include "carrier/fermi_dirac.h"
#include "carrier/material_catalog.h"
#include "carrier/model_sweep.h"

namespace {

TEST(BandIntegral, AParabolicBandIsFermiDiracsHalfOrBoltzmannsExponential) {
  for (double eta : {-60.0, -5.0, 0.0, 3.0, 40.0}) {
    SCOPED_TRACE(eta);
    const LogBandCarriers fd = LogBandIntegral(Statistics::FermiDirac, eta, 0, true);
    const LogFermiDiracHalfSloped exact = LogFermiDiracHalfWithSlope(eta);
    EXPECT_NEAR(fd.value, exact.value, 1e-9);
    EXPECT_NEAR(fd.slope, exact.slope, 1e-8);
    EXPECT_NEAR(LogBandIntegral(Statistics::Boltzmann, eta, 0, true).value, eta, 1e-10);
  }
}

TEST(BandIntegral, KanesBandAddsStatesAsItsLimitsSay) {
  // A slightly non-parabolic band, non-degenerate: Nc grows by 1 + 15 beta / 4 to first order.
  const double beta = 1e-4;
  EXPECT_NEAR(std::exp(LogBandIntegral(Statistics::Boltzmann, 0, beta, false).value),
              1 + 3.75 * beta, 1e-7);
  EXPECT_NEAR(LogBandIntegral(Statistics::FermiDirac, -40, beta, false).value,
              -40 + std::log1p(3.75 * beta), 1e-7);
  // Deep in the band every state below EF is full: (2 / sqrt(pi)) (2/3) (eta (1 + beta eta))^1.5.
  const double eta = 400, wide = 0.1;
  const double full =
      2 / std::sqrt(std::numbers::pi) * 2.0 / 3 * std::pow(eta * (1 + wide * eta), 1.5);
  EXPECT_NEAR(LogBandIntegral(Statistics::FermiDirac, eta, wide, false).value, std::log(full),
              1e-4);
  // The slope is the value's derivative.
  for (double at : {-3.0, 2.0, 15.0}) {
    const double h = 1e-4;
    const double difference = (LogBandIntegral(Statistics::FermiDirac, at + h, 0.15, false).value -
                               LogBandIntegral(Statistics::FermiDirac, at - h, 0.15, false).value) /
                              (2 * h);
    EXPECT_NEAR(LogBandIntegral(Statistics::FermiDirac, at, 0.15, true).slope, difference, 1e-6);
  }
}

TEST(BandIntegral, ANonParabolicMaterialHoldsItsElectronsLowerInTheBand) {
  // n-type InSb, 1e17 donors fully ionized at 77 K and 300 K: the same electrons, and with the
  // band's extra states the Fermi level lies lower; the energy distribution integrates to them.
  CarrierModel kane;
  kane.material = *FindMaterial("InSb");
  ASSERT_GT(kane.material.nonparabolicity, 0);
  kane.constants = DefaultConstantsOf(kane.material);
  kane.statistics = Statistics::FermiDirac;
  kane.ionization = Ionization::Complete;
  kane.donors = {{10, 1e17, 2}};
  kane.acceptors = {{10, 0, 4}};
  kane.grid = ListGrid({77, 300});
  CarrierModel parabolic = kane;
  parabolic.material.nonparabolicity = 0;
  std::vector<ModelRow> rows, parabolicRows;
  RunGeneralModelSweep(kane, [&rows](const ModelRow& row) { rows.push_back(row); });
  RunGeneralModelSweep(parabolic,
                       [&parabolicRows](const ModelRow& row) { parabolicRows.push_back(row); });
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NEAR(rows[0].n / 1e17, 1, 1e-6);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].T);
    EXPECT_LT(rows[i].EF, parabolicRows[i].EF - 0.002);
    EXPECT_NEAR(DistributionAt(kane, rows[i].T, rows[i].EF, 50).n / rows[i].n, 1, 1e-8);
  }
  // Undoped, under either statistics, n = p is the intrinsic density the row reports.
  kane.donors = {{10, 0, 2}};
  for (Statistics statistics : {Statistics::Boltzmann, Statistics::FermiDirac}) {
    kane.statistics = statistics;
    RunGeneralModelSweep(kane, [](const ModelRow& row) {
      EXPECT_NEAR(row.n / row.ni, 1, 1e-9);
      EXPECT_NEAR(row.p / row.ni, 1, 1e-9);
    });
  }
}

}  // namespace
