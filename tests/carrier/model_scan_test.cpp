/*
 * Scans one model parameter over a range written as text and checks the solved rows. ReadScanRange
 * turns the text into a parameter and its spacing, and RunScan solves the model at one temperature
 * for each value. The results are held to a closed form, to a case where the parameter must not
 * matter, and to the messages of refused input.
 */
#include "carrier/model_scan.h"
#include "carrier/material_catalog.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/exceptions.h"
#include "texts/scan_texts.h"

namespace {

// One donor species and an acceptor of zero concentration, so that n - p = ND holds once every
// donor is ionized. The donor's 1e16 is only a starting value where a scan replaces it.
CarrierModel Silicon(Statistics statistics) {
  CarrierModel model;
  model.material = *FindMaterial("Si-constant-masses");
  model.constants = ConstantSet::Codata;
  model.statistics = statistics;
  model.ionization = Ionization::Complete;
  model.donors = {{45, 1e16, 2}};
  model.acceptors = {{45, 0, 4}};
  return model;
}

// Under Boltzmann statistics with every donor ionized, n - p = ND and n p = ni^2 give the level
// in closed form: EF = Ec - kT ln(Nc / n), n = ND / 2 + sqrt(ND^2 / 4 + ni^2).
TEST(ModelScan, DonorScanMeetsTheClosedForm) {
  const CarrierModel model = Silicon(Statistics::Boltzmann);
  const ScanRange range = ReadScanRange("ND1=log:1e15:1e20:110", ".");
  const std::vector<ScanRow> rows = RunScan(model, range, 300);
  ASSERT_EQ(rows.size(), 110u);
  EXPECT_EQ(rows.front().value, 1e15);
  EXPECT_EQ(rows.back().value, 1e20);
  const double kT = ConstantsOf(ConstantSet::Codata).boltzmann * 300;
  const double logNc =
      LogConductionStates(model.material, ConstantsOf(ConstantSet::Codata).statesPrefactor, 300);
  for (const ScanRow& row : rows) {
    const double ND = row.value, ni = row.row.ni;
    // The positive root of n^2 - ND n - ni^2 = 0. For ND far above ni it tends to ND, and for ND =
    // 0 it gives ni.
    const double n = ND / 2 + std::sqrt(ND * ND / 4 + ni * ni);
    // Energies count from the valence band edge, so Ec is the row's Eg.
    const double EF = row.row.Eg - kT * (logNc - std::log(n));
    EXPECT_NEAR(row.row.EF, EF, 1e-9) << ND;
    EXPECT_NEAR(row.row.n / n, 1, 1e-9) << ND;
  }
  // Each row solved from the level before: the levels rise with ND.
  for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_GT(rows[i].row.EF, rows[i - 1].row.EF);
}

TEST(ModelScan, LinearValuesAndTheirEnds) {
  const ScanRange range = ReadScanRange("dED1=lin:20:60:5", ".");
  EXPECT_TRUE(range.parameter.energy);
  // Five points include both ends, so the step is (60 - 20) / 4 = 10.
  EXPECT_EQ(ScanValues(range), (std::vector<double>{20, 30, 40, 50, 60}));
  const std::vector<ScanRow> rows = RunScan(Silicon(Statistics::FermiDirac), range, 50);
  ASSERT_EQ(rows.size(), 5u);
  // Complete ionization: the donor energy does not matter.
  EXPECT_NEAR(rows.front().row.n / rows.back().row.n, 1, 1e-12);
}

TEST(ModelScan, RefusesWhatCannotBeScanned) {
  // Each text is paired with a fragment its message must contain. Some fragments are Japanese, so
  // the test needs that language in force.
  for (const auto& [text, named] : std::vector<std::pair<std::string, std::string>>{
           {"ND1=lin:1:2:1", "2 から"},
           {"ND1=lin:1:2:2.5", "2.5"},
           {"ND1=log:0:1e16:3", "正の値"},
           {"ND1=log:-1:1e16:3", "正の値"},
           {"XX1=lin:1:2:3", "XX1"},
           {"ND1=cubic:1:2:3", "NAME=lin"},
           {"ND1", "NAME=lin"}}) {
    try {
      ReadScanRange(text, ".");
      ADD_FAILURE() << "no error for " << text;
    } catch (const EInvalidModel& error) {
      EXPECT_NE(error.Message().find(named), std::string::npos) << error.Message();
    }
  }
  // A value no model takes names itself.
  try {
    // The values are -1e16, 0 and 1e16, and the first is already refused.
    RunScan(Silicon(Statistics::Boltzmann), ReadScanRange("ND1=lin:-1e16:1e16:3", "."), 300);
    ADD_FAILURE() << "no error for a negative concentration";
  } catch (const EInvalidModel& error) {
    EXPECT_NE(error.Message().find("ND1 = -1e+16"), std::string::npos) << error.Message();
  }
  // Silicon() has a single donor, so ND2 has nothing to set.
  EXPECT_THROW(RunScan(Silicon(Statistics::Boltzmann), ReadScanRange("ND2=lin:1:2:3", "."), 300),
               EInvalidModel);
}

}  // namespace
