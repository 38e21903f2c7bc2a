#include "carrier/model_sweep.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/exceptions.h"
#include "base/language.h"
#include "carrier/fermi_dirac.h"
#include "carrier/material_catalog.h"
#include "carrier/model_summary.h"
#include "carrier/physical_constants.h"
#include "carrier/sweep_types.h"
#include "texts/model_texts.h"

namespace {

using fermi_level::kBoltzmann;

CarrierModel Model(const char* material, Statistics statistics, std::vector<DopantSpecies> donors,
                   std::vector<DopantSpecies> acceptors, TemperatureGrid grid = {}) {
  CarrierModel model;
  model.material = *FindMaterial(material);
  model.constants = DefaultConstantsOf(model.material);
  model.statistics = statistics;
  model.donors = std::move(donors);
  model.acceptors = std::move(acceptors);
  model.grid = grid;
  return model;
}

std::vector<ModelRow> Sweep(const CarrierModel& model) {
  std::vector<ModelRow> rows;
  RunGeneralModelSweep(model, [&rows](const ModelRow& row) { rows.push_back(row); });
  return rows;
}

TEST(Materials, OneTableWithTheDefaultFirst) {
  ASSERT_EQ(Materials().front().name, "default");
  EXPECT_TRUE(IsDefaultMaterial(Materials().front()));
  EXPECT_EQ(BandGap(DefaultMaterial(), 4000), 1.12);
  EXPECT_NEAR(BandGap(*FindMaterial("Si-constant-masses"), 300), 1.1245,
              0.001);  // the textbook 1.12 eV
  EXPECT_NEAR(BandGap(*FindMaterial("GaAs"), 300), 1.4225, 0.001);
  EXPECT_EQ(FindMaterial("Xx"), nullptr);
}

TEST(TemperatureGridTest, IncludesTheLastTemperatureWhenItLiesOnTheGrid) {
  EXPECT_EQ(GridTemperatures({}).size(), 100u);
  EXPECT_EQ(GridTemperatures({}).back(), 1000.0);
  const std::vector<double> tenths = GridTemperatures(LinearGrid(1, 2, 0.1));
  ASSERT_EQ(tenths.size(), 11u);
  EXPECT_EQ(tenths[3], 1 + 3 * 0.1);  // FROM + i * STEP in double
  EXPECT_EQ(GridTemperatures(LinearGrid(5, 5, 1)), std::vector<double>{5});
  EXPECT_EQ(GridTemperatures(LinearGrid(1, 100000, 1)).size(), 100000u);
}

// Every bad value gets its own message, naming the value.
TEST(ValidateModelTest, NamesTheBadValue) {
  struct Case {
    CarrierModel model;
    const char* named;
  };
  const DopantSpecies good{45, 1e16, 2};
  const auto si = [&](std::vector<DopantSpecies> donors, TemperatureGrid grid = {}) {
    return Model("Si-constant-masses", Statistics::Boltzmann, std::move(donors), {good}, grid);
  };
  const double inf = INFINITY;
  for (const Case& c :
       {Case{si({{45, -1e16, 1}}), "-1e+16"}, Case{si({{45, inf, 1}}), "inf"},
        Case{si({{45, 1e16, 0}}), "縮退度"}, Case{si({{45, 1e16, -2}}), "-2"},
        Case{si({{NAN, 1e16, 1}}), "nan"}, Case{si({good}, LinearGrid(0, 10, 1)), "最初の温度"},
        Case{si({good}, LinearGrid(10, 20, 0)), "温度の刻み"},
        Case{si({good}, LinearGrid(20, 10, 1)), "最初の温度 20"},
        Case{si({good}, LinearGrid(1, 200001, 1)), "200001"},
        Case{si({good}, LinearGrid(10, 3100, 10)), "K で閉じます"},
        Case{si({good}, SpacedGrid(GridKind::Logarithmic, 10, 100, 1)), "2 以上"},
        Case{si({good}, SpacedGrid(GridKind::Inverse, 100, 100, 5)), "最初の温度 100"},
        Case{si({good}, SpacedGrid(GridKind::Logarithmic, 0, 100, 5)), "最初の温度"},
        Case{si({good}, SpacedGrid(GridKind::Logarithmic, 1, 100, 100001)), "100001"},
        Case{si({good}, ListGrid({})), "空"}, Case{si({good}, ListGrid({300, -4})), "-4"},
        Case{si({good}, ListGrid({300, 1e6})), "1e+06 K"}}) {
    try {
      ValidateModel(c.model);
      ADD_FAILURE() << "no error for " << c.named;
    } catch (const EInvalidModel& error) {
      EXPECT_NE(error.Message().find(c.named), std::string::npos) << error.Message();
    }
  }
}

// In English the same errors, and the model line, say the same things in English: not one
// Japanese character, the values in their places.
TEST(ValidateModelTest, SpeaksEnglishWhenChosen) {
  const auto hasJapanese = [](const std::string& text) {
    for (char c : text) {  // the lead bytes of U+3000 to U+9FFF in UTF-8
      if (static_cast<unsigned char>(c) >= 0xE3 && static_cast<unsigned char>(c) <= 0xE9) {
        return true;
      }
    }
    return false;
  };
  const DopantSpecies good{45, 1e16, 2};
  const auto si = [&](std::vector<DopantSpecies> donors, TemperatureGrid grid = {}) {
    return Model("Si-constant-masses", Statistics::Boltzmann, std::move(donors), {good}, grid);
  };
  SetLanguage(Language::English);
  std::vector<std::string> messages;
  for (const CarrierModel& model :
       {si({{45, -1e16, 1}}), si({{45, 1e16, 0}}), si({good}, LinearGrid(20, 10, 1)),
        si({good}, LinearGrid(10, 3100, 10)), si({good}, ListGrid({})),
        si({good}, ListGrid({300, 1e6}))}) {
    try {
      ValidateModel(model);
      messages.push_back("no error");
    } catch (const EInvalidModel& error) {
      messages.push_back(error.Message());
    }
  }
  const std::string summary =
      ModelSummary(si({good}, SpacedGrid(GridKind::Logarithmic, 10, 100, 5)));
  SetLanguage(Language::Japanese);
  for (const std::string& message : messages) EXPECT_FALSE(hasJapanese(message)) << message;
  EXPECT_EQ(messages[0], "The concentration of donor 1 must be finite and at least 0: -1e+16");
  EXPECT_EQ(messages[2], "The first temperature 20 is above the last temperature 10");
  EXPECT_EQ(messages[5], "Temperatures must lie between 0.0001 K and 100000 K: 1e+06 K");
  EXPECT_EQ(summary,
            "Model: Si-constant-masses, Boltzmann, donors 1, acceptors 1 (with degeneracies), 5 "
            "points from 10 K "
            "to 100 K evenly in log T, constants CODATA 2022");
}

// The intrinsic density at 300 K under the CODATA constants, against the textbook figures: Si
// 9.65e9 (Altermatt 2003), Ge 2.0e13, GaAs 2.1e6.
TEST(GeneralModel, IntrinsicDensityMatchesTheTextbooks) {
  for (const auto& [material, textbook] : {std::pair{"Si-constant-masses", 9.65e9},
                                           std::pair{"Ge", 2.0e13}, std::pair{"GaAs", 2.1e6}}) {
    for (Statistics statistics : {Statistics::Boltzmann, Statistics::FermiDirac}) {
      const CarrierModel model = Model(material, statistics, {{45, 0, 2}}, {{45, 0, 4}});
      ASSERT_EQ(model.constants, ConstantSet::Codata);
      const ModelRow row = SolveGeneralModel(300, model, 0.5);
      EXPECT_LT(std::abs(row.ni / textbook - 1), 0.15) << material << " ni = " << row.ni;
      EXPECT_NEAR(row.niBoltzmann / row.ni, 1, 1e-6) << material;  // far from degenerate
      // Undoped, n = p = ni, and EF is the intrinsic level.
      EXPECT_NEAR(row.n / row.ni, 1, 1e-12) << material;
      EXPECT_NEAR(row.p / row.ni, 1, 1e-12) << material;
      EXPECT_NEAR(row.EF, row.Ei, 1e-12) << material;
    }
  }
}

// A material of the user's with a figure no semiconductor has.
TEST(ValidateModelTest, NamesTheBadFigureOfAMaterial) {
  const auto with = [](auto change) {
    CarrierModel model =
        Model("Si-constant-masses", Statistics::Boltzmann, {{45, 1e16, 2}}, {{45, 1e13, 4}});
    model.material.name = "custom";
    change(model.material);
    return model;
  };
  for (const auto& [model, named] : std::vector<std::pair<CarrierModel, std::string>>{
           {with([](Material& m) { m.Eg0 = 0; }), "Eg0"},
           {with([](Material& m) { m.Eg0 = -1; }), "-1"},
           {with([](Material& m) { m.me = 0; }), "me"},
           {with([](Material& m) { m.mh = -0.5; }), "-0.5"},
           {with([](Material& m) { m.Nc300 = -1e19; }), "Nc300"},
           {with([](Material& m) { m.alpha = NAN; }), "alpha"},
           {with([](Material& m) { m.beta = -50; }), "beta"}}) {
    try {
      ValidateModel(model);
      ADD_FAILURE() << "no error for " << named;
    } catch (const EInvalidModel& error) {
      EXPECT_NE(error.Message().find(named), std::string::npos) << error.Message();
    }
  }
}

TEST(PhysicalConstantsTest, CodataAndFixedSets) {
  EXPECT_EQ(ConstantsOf(ConstantSet::Fixed).boltzmann, 1.38e-23 / 1.602e-19);
  EXPECT_EQ(ConstantsOf(ConstantSet::Fixed).statesPrefactor, 4.82e15);
  EXPECT_NEAR(ConstantsOf(ConstantSet::Codata).boltzmann, 8.617333262e-5, 1e-14);
  // 2 (2 pi m_e k_B / h^2)^(3/2) = 4.8294e15 cm^-3 K^-3/2 (2.5094e19 cm^-3 at 300 K).
  EXPECT_NEAR(ConstantsOf(ConstantSet::Codata).statesPrefactor / 4.82936608900e15, 1, 1e-11);
  EXPECT_EQ(DefaultConstantsOf(DefaultMaterial()), ConstantSet::Fixed);
  EXPECT_EQ(DefaultConstantsOf(*FindMaterial("GaN")), ConstantSet::Codata);
}

// Complete ionization: every donor and acceptor counts whole whatever EF, so n = ND - NA + p.
TEST(GeneralModel, CompleteIonizationCountsEveryDopant) {
  CarrierModel model =
      Model("Si-constant-masses", Statistics::FermiDirac, {{45.59, 1e15, 2}, {300, 4e14, 2}},
            {{45, 3e14, 4}}, SpacedGrid(GridKind::Logarithmic, 40, 1000, 30));
  model.ionization = Ionization::Complete;
  const std::vector<ModelRow> rows = Sweep(model);
  ASSERT_EQ(rows.size(), 30u);
  for (const ModelRow& row : rows) {
    EXPECT_NEAR(row.n / (1.1e15 + row.p), 1, 1e-9) << row.T;
    EXPECT_NEAR(row.ionizedDonors / 1.4e15, 1, 1e-14);
    EXPECT_EQ(IonizedFraction(model, row, SpeciesKind::Donor, 1), 1);
  }
  // Incomplete, the deep donor stays mostly neutral at 40 K: fewer electrons.
  model.ionization = Ionization::Incomplete;
  EXPECT_LT(Sweep(model).front().n, 0.5 * rows.front().n);
}

// Levels that move with doping are the closed form dE0 - alpha (N_D + N_A)^(1/3), held at the band
// edge: the model gives the rows of a model with those energies written in.
TEST(GeneralModel, DopingDependentLevelsFollowTheirClosedForm) {
  const TemperatureGrid grid = SpacedGrid(GridKind::Inverse, 20, 600, 25);
  CarrierModel screened = Model("Si-constant-masses", Statistics::FermiDirac,
                                {{45, 3e17, 2}, {54, 2e16, 2}}, {{45, 1e16, 4}}, grid);
  screened.donorScreening = 3.1e-5;
  screened.acceptorScreening = 4.3e-5;
  const double total = 3e17 + 2e16 + 1e16;
  CarrierModel written = screened;
  written.donorScreening = written.acceptorScreening = 0;
  written.donors[0].ionizationEnergy = 45 - 3.1e-5 * std::cbrt(total);
  written.donors[1].ionizationEnergy = 54 - 3.1e-5 * std::cbrt(total);
  written.acceptors[0].ionizationEnergy = 45 - 4.3e-5 * std::cbrt(total);
  EXPECT_DOUBLE_EQ(EffectiveIonizationEnergy(screened, true, screened.donors[0]),
                   written.donors[0].ionizationEnergy);
  const std::vector<ModelRow> a = Sweep(screened), b = Sweep(written);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].EF, b[i].EF) << a[i].T;
    EXPECT_EQ(a[i].n, b[i].n) << a[i].T;
    EXPECT_EQ(IonizedFraction(screened, a[i], SpeciesKind::Acceptor, 0),
              IonizedFraction(written, b[i], SpeciesKind::Acceptor, 0));
  }
  // Past the Mott density the level reaches the band edge and stays there.
  screened.donors = {{45, 1e20, 2}};
  EXPECT_EQ(EffectiveIonizationEnergy(screened, true, screened.donors[0]), 0);
  // The fixed model's own bisection is left for the general solver.
  CarrierModel fixed;
  fixed.donors = {{45, 1e16, 1}};
  fixed.acceptors = {{45, 1e10, 1}};
  EXPECT_TRUE(IsFixedModel(fixed));
  fixed.donorScreening = 1e-5;
  EXPECT_FALSE(IsFixedModel(fixed));
}

// An excited state makes the degeneracy g + g1 exp(-dE1 / kT): at each temperature the model is
// the one with that degeneracy written in.
TEST(GeneralModel, ExcitedStatesGiveATemperatureDependentDegeneracy) {
  CarrierModel excited =
      Model("Si-constant-masses", Statistics::Boltzmann, {{45, 1e16, 2}}, {{45, 1e15, 4}});
  excited.acceptors[0].excitedDegeneracy = 2;
  excited.acceptors[0].excitedEnergy = 44;
  const double boltzmann = ConstantsOf(excited.constants).boltzmann;
  for (double T : {30.0, 77.0, 300.0}) {
    excited.grid = ListGrid({T});
    CarrierModel written = excited;
    written.acceptors[0].excitedDegeneracy = 0;
    written.acceptors[0].degeneracy = 4 + 2 * std::exp(-0.001 * 44 / (boltzmann * T));
    EXPECT_EQ(DegeneracyAt(excited.acceptors[0], boltzmann * T), written.acceptors[0].degeneracy);
    EXPECT_EQ(Sweep(excited)[0].EF, Sweep(written)[0].EF) << T;
  }
  excited.acceptors[0].excitedEnergy = -1;
  EXPECT_THROW(ValidateModel(excited), EInvalidModel);
}

// A material of the user's, by its masses or by Nc and Nv at 300 K: the same material both ways.
TEST(GeneralModel, CustomMaterialByMassesOrByStates) {
  CarrierModel byMasses =
      Model("Si-constant-masses", Statistics::FermiDirac, {{45, 1e16, 2}}, {{45, 1e13, 4}});
  byMasses.material.name = "mine";
  const double logNc = LogConductionStates(byMasses.material, 4.8e15, 300);
  const double logNv = LogValenceStates(byMasses.material, 4.8e15, 300);
  CarrierModel byStates = byMasses;
  byStates.material.Nc300 = std::exp(LogConductionStates(
      byMasses.material, ConstantsOf(ConstantSet::Codata).statesPrefactor, 300));
  byStates.material.Nv300 = std::exp(
      LogValenceStates(byMasses.material, ConstantsOf(ConstantSet::Codata).statesPrefactor, 300));
  byStates.material.me = byStates.material.mh = 0;
  EXPECT_LT(logNv, logNc);
  const std::vector<ModelRow> a = Sweep(byMasses), b = Sweep(byStates);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_NEAR(a[i].EF, b[i].EF, 1e-12) << a[i].T;
    EXPECT_NEAR(a[i].n / b[i].n, 1, 1e-12) << a[i].T;
  }
}

TEST(TemperatureGridTest, LogarithmicInverseAndListed) {
  const std::vector<double> log =
      GridTemperatures(SpacedGrid(GridKind::Logarithmic, 40, 1000, 180));
  ASSERT_EQ(log.size(), 180u);
  EXPECT_EQ(log.front(), 40);
  EXPECT_EQ(log.back(), 1000);
  for (std::size_t i = 1; i + 1 < log.size(); ++i) {
    EXPECT_NEAR(log[i] / log[i - 1], log[i + 1] / log[i], 1e-12) << i;
  }
  const std::vector<double> inverse =
      GridTemperatures(SpacedGrid(GridKind::Inverse, 20, 1000, 100));
  ASSERT_EQ(inverse.size(), 100u);
  EXPECT_EQ(inverse.front(), 20);
  EXPECT_EQ(inverse.back(), 1000);
  const double spacing = 1000 / inverse[0] - 1000 / inverse[1];
  for (std::size_t i = 1; i < inverse.size(); ++i) {
    EXPECT_NEAR((1000 / inverse[i - 1] - 1000 / inverse[i]) / spacing, 1, 1e-12) << i;
  }
  EXPECT_EQ(GridTemperatures(ListGrid({300, 77, 4.2})), (std::vector<double>{300, 77, 4.2}));
}

// Fermi-Dirac and Boltzmann statistics agree where the level lies deep inside the gap.
TEST(GeneralModel, FermiDiracMeetsBoltzmannDeepInTheGap) {
  int compared = 0;  // rows deep enough in the gap to be held to a bound
  for (const char* material : {"Si-constant-masses", "Ge", "GaAs", "GaN"}) {
    const std::vector<DopantSpecies> donors{{45, 1e14, 2}}, acceptors{{60, 1e12, 4}};
    const TemperatureGrid grid = LinearGrid(50, 600, 50);
    const std::vector<ModelRow> boltzmann =
        Sweep(Model(material, Statistics::Boltzmann, donors, acceptors, grid));
    const std::vector<ModelRow> fermiDirac =
        Sweep(Model(material, Statistics::FermiDirac, donors, acceptors, grid));
    for (std::size_t i = 0; i < boltzmann.size(); ++i) {
      const ModelRow& b = boltzmann[i];
      const double kT = kBoltzmann * b.T;
      const double depth = std::min(b.Eg - b.EF, b.EF) / kT;  // kT to the nearer band edge
      const double bound = depth > 15 ? 1e-6 : depth > 10 ? 2e-5 : INFINITY;
      compared += std::isfinite(bound) ? 1 : 0;
      // A density that underflows to 0 does so under both statistics.
      for (const auto& [fd, boltz] :
           {std::pair{fermiDirac[i].n, b.n}, std::pair{fermiDirac[i].p, b.p}}) {
        if (fd == 0 && boltz == 0) continue;
        EXPECT_LE(std::abs(fd / boltz - 1), bound) << material << " T=" << b.T;
      }
    }
  }
  EXPECT_GT(compared, 20);
}

// In freeze-out, a single donor without acceptors gives n ~ T^(3/4) exp(-dE / 2kT).
TEST(GeneralModel, FreezeOutSlopeIsHalfTheIonizationEnergy) {
  const double dE = 45;  // meV
  const std::vector<ModelRow> rows =
      Sweep(Model("Si-constant-masses", Statistics::Boltzmann, {{dE, 1e16, 2}}, {{45, 0, 4}},
                  LinearGrid(15, 30, 1)));
  // Least squares of ln(n / T^0.75) against 1 / kT.
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (const ModelRow& row : rows) {
    const double x = 1 / (kBoltzmann * row.T);
    const double y = std::log(row.n / std::pow(row.T, 0.75));
    sx += x;
    sy += y;
    sxx += x * x;
    sxy += x * y;
  }
  const double count = static_cast<double>(rows.size());
  const double slope = (count * sxy - sx * sy) / (count * sxx - sx * sx);
  EXPECT_NEAR(slope / (-0.001 * dE / 2), 1, 0.01) << slope;
}

// On the fixed model's physics, the general solver finds the bisection's level.
TEST(GeneralModel, AgreesWithTheBisectionOnTheFixedModel) {
  for (const SweepInputs& inputs :
       {SweepInputs{1e16, 1e10, 1.12 - 0.039, 0.045}, SweepInputs{1e17, 3e16, 1.12 - 0.06, 0.11},
        SweepInputs{0, 0, 1.0, 0.1}}) {
    const CarrierModel model =
        Model("default", Statistics::Boltzmann, {{(1.12 - inputs.ED) * 1000, inputs.ND1, 1}},
              {{inputs.EA * 1000, inputs.NA1, 1}});
    for (double T = 10; T <= 1000; T += 10) {
      const SweepRow bisection = SolveFermiLevel(T, inputs, nullptr);
      const ModelRow general = SolveGeneralModel(T, model, 0.5);
      EXPECT_NEAR(general.EF, bisection.EF, 1e-10) << "T=" << T << " ND=" << inputs.ND1;
    }
  }
}

// From 1 K to 5000 K, with heavy doping that puts the level inside a band, every value is a
// finite number (ni may underflow to its honest 0).
TEST(GeneralModel, NothingOverflowsFromOneToFiveThousandKelvin) {
  for (Statistics statistics : {Statistics::Boltzmann, Statistics::FermiDirac}) {
    const std::vector<ModelRow> rows =
        Sweep(Model("4H-SiC", statistics, {{50, 1e21, 2}, {300, 1e18, 2}}, {{200, 1e20, 4}},
                    LinearGrid(1, 5000, 1)));
    ASSERT_EQ(rows.size(), 5000u);
    for (const ModelRow& row : rows) {
      for (double value : {row.EF, row.n, row.p, row.ni, row.ionizedDonors, row.ionizedAcceptors}) {
        ASSERT_TRUE(std::isfinite(value)) << "T=" << row.T;
      }
      ASSERT_GT(row.n, 0) << "T=" << row.T;
    }
    EXPECT_EQ(rows.front().ni, 0.0);  // e^(-3.265 / 2kT) at 1 K underflows
  }
  // Degenerate: 1e19 donors in GaAs put the level above the conduction band at 300 K.
  const ModelRow degenerate = SolveGeneralModel(
      300, Model("GaAs", Statistics::FermiDirac, {{39, 1e19, 1}}, {{45, 1e10, 1}}), 0.7);
  EXPECT_GT(degenerate.EF, degenerate.Eg);
}

TEST(FermiDiracIntegral, FollowsBothLimits) {
  EXPECT_EQ(LogFermiDiracHalf(-800), -800);
  EXPECT_NEAR(LogFermiDiracHalf(-20), -20 + std::log1p(-std::exp(-20) / std::sqrt(8)), 1e-15);
  EXPECT_NEAR(LogFermiDiracHalf(0), std::log(0.76514702462540794),
              1e-14);  // (1 - 2^-0.5) zeta(1.5)
  // Sommerfeld: F = (4 / (3 sqrt(pi))) eta^1.5 (1 + pi^2 / (8 eta^2) + ...).
  const double eta = 1e6;
  EXPECT_NEAR(LogFermiDiracHalf(eta),
              std::log(4 / (3 * std::sqrt(M_PI))) + 1.5 * std::log(eta) +
                  std::log1p(M_PI * M_PI / (8 * eta * eta)),
              1e-14);
  EXPECT_TRUE(std::isfinite(LogFermiDiracHalf(1e300)));
}

// The slope Newton's method takes, d ln F_1/2 / d eta = F_-1/2 / F_1/2, against the value's
// own change over a dense grid of eta, and in both limits.
TEST(FermiDiracIntegral, SlopeIsTheDerivativeOfTheLogarithm) {
  for (double eta = -60; eta <= 200; eta += 0.37) {
    const LogFermiDiracHalfSloped f = LogFermiDiracHalfWithSlope(eta);
    EXPECT_EQ(f.value, LogFermiDiracHalf(eta)) << eta;
    const double h = 1e-5 * std::max(1.0, std::abs(eta));
    const double difference = (LogFermiDiracHalf(eta + h) - LogFermiDiracHalf(eta - h)) / (2 * h);
    EXPECT_NEAR(f.slope / difference, 1, 1e-7) << eta;
  }
  EXPECT_EQ(LogFermiDiracHalfWithSlope(-800).slope, 1);
  EXPECT_NEAR(LogFermiDiracHalfWithSlope(1e6).slope * 1e6 / 1.5, 1, 1e-11);
  EXPECT_EQ(LogFermiDiracHalfWithSlope(1e200).slope, 1.5e-200);
}

// The fixed model over another grid keeps the bisection and its rows.
TEST(FixedModelSweep, AnyGridTakesTheBisection) {
  const SweepInputs inputs{1e16, 1e10, 1.12 - 0.039, 0.045};
  std::vector<ModelRow> rows;
  RunFixedModelSweep(
      inputs, LinearGrid(5, 25, 5), [&rows](const ModelRow& row) { rows.push_back(row); }, nullptr);
  ASSERT_EQ(rows.size(), 5u);
  for (const ModelRow& row : rows) {
    const SweepRow expected = SolveFermiLevel(row.T, inputs, nullptr);
    EXPECT_EQ(row.EF, expected.EF);
    EXPECT_EQ(row.n, expected.n);
    EXPECT_EQ(row.Eg, 1.12);
  }
}

}  // namespace

namespace {

// A fit's sweeps, with the material formed once, give the rows' densities of the full sweep bit
// for bit, for every form of material and both statistics; other dopants are checked as ever.
TEST(DensitySweep, GivesTheFullSweepsDensities) {
  for (const char* name : {"Si", "Si-constant-masses", "InSb", "GaN"}) {
    for (Statistics statistics : {Statistics::Boltzmann, Statistics::FermiDirac}) {
      SCOPED_TRACE(std::string(name) + (statistics == Statistics::Boltzmann ? " B" : " FD"));
      CarrierModel model;
      model.material = *FindMaterial(name);
      model.constants = DefaultConstantsOf(model.material);
      model.statistics = statistics;
      model.donors = {{45, 1e17, 2}};
      model.acceptors = {{45, 1e15, 4}};
      model.grid = ListGrid({300, 12, 77, 450, 30});  // in no order, as measured data come
      const std::vector<BandEdgesAt> bands = BandEdgesOf(model);
      model.donors[0].concentration = 3e16;  // another evaluation of a fit
      std::vector<ModelRow> full, densities;
      RunGeneralModelSweep(model, [&full](const ModelRow& row) { full.push_back(row); });
      RunDensitySweep(model, bands,
                      [&densities](const ModelRow& row) { densities.push_back(row); });
      ASSERT_EQ(full.size(), densities.size());
      for (std::size_t i = 0; i < full.size(); ++i) {
        EXPECT_EQ(full[i].T, densities[i].T);
        EXPECT_EQ(full[i].EF, densities[i].EF);
        EXPECT_EQ(full[i].n, densities[i].n);
        EXPECT_EQ(full[i].p, densities[i].p);
        EXPECT_EQ(full[i].Eg, densities[i].Eg);
        EXPECT_TRUE(std::isnan(densities[i].ni) && std::isnan(densities[i].ionizedDonors));
      }
      model.donors[0].concentration = -1;
      EXPECT_THROW(RunDensitySweep(model, bands, [](const ModelRow&) {}), EInvalidModel);
    }
  }
}

}  // namespace
