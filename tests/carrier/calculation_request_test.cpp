#include "carrier/calculation_request.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/exceptions.h"
#include "carrier/temperature_sweep.h"
#include "texts/table_calculation.h"
#include "texts/request_texts.h"

namespace {

// A model held as numbers asks for the same calculation as the texts that are exactly those
// numbers: the fixed model (its levels formed in extended precision either way) and a general one.
TEST(CalculationRequestOf, EqualsTheRequestReadFromTexts) {
  ModelTexts silicon;
  silicon.material = "Si-constant-masses";
  silicon.statistics = "fermi-dirac";
  silicon.gD = "2";
  for (const ModelTexts& texts : {ModelTexts{}, silicon}) {
    const InputTexts inputs{"39.25", "1.5e16", "45", "3e14"};
    const CalculationRequest read = ReadCalculationRequest(inputs, texts, ".");
    const CalculationRequest typed = CalculationRequestOf(read.model);
    EXPECT_EQ(typed.fixedModel, read.fixedModel);
    const CalculationResult a = RunCalculation(read, {}), b = RunCalculation(typed, {});
    ASSERT_EQ(a.rows.size(), b.rows.size());
    for (std::size_t i = 0; i < a.rows.size(); ++i) {
      EXPECT_EQ(a.rows[i].EF, b.rows[i].EF) << a.rows[i].T;
      EXPECT_EQ(a.rows[i].n, b.rows[i].n) << a.rows[i].T;
      EXPECT_EQ(a.rows[i].p, b.rows[i].p) << a.rows[i].T;
    }
  }
}

// The fixed model computes the grid it is given, whatever its kind: a logarithmic, 1/T or listed
// grid is not the standard 10-1000-10 K one although its from, to and step are the defaults.
TEST(RunCalculation, FixedModelTakesEveryKindOfGrid) {
  CarrierModel model = ReadCalculationRequest(StartUpInputTexts(), ModelTexts{}, ".").model;
  for (const TemperatureGrid& grid :
       {SpacedGrid(GridKind::Logarithmic, 10, 1000, 5), SpacedGrid(GridKind::Inverse, 10, 1000, 5),
        ListGrid({15, 300, 2.5})}) {
    model.grid = grid;
    const CalculationRequest request = CalculationRequestOf(model);
    ASSERT_TRUE(request.fixedModel);
    const CalculationResult result = RunCalculation(request, {});
    const std::vector<double> temperatures = GridTemperatures(grid);
    ASSERT_EQ(result.rows.size(), temperatures.size());
    for (std::size_t i = 0; i < temperatures.size(); ++i) {
      EXPECT_EQ(result.rows[i].T, temperatures[i]);
    }
  }
}

// The fixed model through the request gives its sweep's rows bit for bit, with the columns the
// general model adds.
TEST(RunCalculation, FixedModelIsItsSweepBitForBit) {
  const CalculationRequest request = ReadCalculationRequest(StartUpInputTexts(), ModelTexts{}, ".");
  ASSERT_TRUE(request.fixedModel);
  const CalculationResult result = RunCalculation(request, {});
  std::vector<SweepRow> sweep;
  RunTemperatureSweep(request.fixedInputs, [&](const SweepRow& row) { sweep.push_back(row); }, {});
  ASSERT_EQ(result.rows.size(), sweep.size());
  for (std::size_t i = 0; i < sweep.size(); ++i) {
    EXPECT_EQ(result.rows[i].T, sweep[i].T);
    EXPECT_EQ(result.rows[i].EF, sweep[i].EF);
    EXPECT_EQ(result.rows[i].n, sweep[i].n);
    EXPECT_EQ(result.rows[i].p, sweep[i].p);
    EXPECT_NEAR(IonizedFraction(result.model, result.rows[i], SpeciesKind::Donor, 0) * 1e16,
                result.rows[i].ionizedDonors, 1e-12 * result.rows[i].ionizedDonors);
  }
  EXPECT_EQ(result.summary.substr(0, 9), "モデル");
  EXPECT_EQ(result.overflowReports, 0);
}

TEST(RunCalculation, CountsTheOverflowReports) {
  InputTexts inputs = StartUpInputTexts();
  inputs.dED1 = "2000";
  long reported = 0;
  const CalculationResult result =
      RunCalculation(ReadCalculationRequest(inputs, {}, "."), [&reported] { ++reported; });
  EXPECT_GT(reported, 0);
  EXPECT_EQ(result.overflowReports, reported);
}

TEST(RunCalculation, EverySpeciesHasItsIonizedFraction) {
  ModelTexts texts;
  texts.material = "Si-constant-masses";
  texts.donors = {"45:1e15:2"};
  texts.acceptors = {"60:1e14", "90:1e13"};
  const CalculationResult result =
      RunCalculation(ReadCalculationRequest(StartUpInputTexts(), texts, "."), {});
  ASSERT_FALSE(result.rows.empty());
  for (const ModelRow& row : result.rows) {
    const auto fraction = [&](SpeciesKind kind, std::size_t i) {
      return IonizedFraction(result.model, row, kind, i);
    };
    EXPECT_NEAR(fraction(SpeciesKind::Donor, 0) * 1e16 + fraction(SpeciesKind::Donor, 1) * 1e15,
                row.ionizedDonors, 1e-9 * row.ionizedDonors);
    double acceptors = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      const double f = fraction(SpeciesKind::Acceptor, i);
      EXPECT_TRUE(f >= 0 && f <= 1);
      acceptors += f * result.model.acceptors[i].concentration;
    }
    EXPECT_NEAR(acceptors, row.ionizedAcceptors, 1e-9 * row.ionizedAcceptors);
  }
}

// A root finder that works for the first temperatures and then fails, as GSL's may.
int rootsFound = 0;
RootResult FailingAfterFewRoots(const SlopedFunction& function, double guess, double halfWidth,
                                int mostIterations, double absoluteTolerance) {
  if (++rootsFound > 6) return RootResult{0.5, true, false, mostIterations};
  return FindRisingRootByNewton(function, guess, halfWidth, mostIterations, absoluteTolerance);
}

// A temperature where the solver finds no root is an error naming it, and no row is handed on.
TEST(RunCalculation, ASolverFailureIsAnErrorNamingTheTemperature) {
  ModelTexts texts;
  texts.material = "Si-constant-masses";
  CalculationRequest request = ReadCalculationRequest(StartUpInputTexts(), texts, ".");
  ASSERT_FALSE(request.fixedModel);
  request.rootFinder = FailingAfterFewRoots;
  rootsFound = 0;
  int rowsHandedOn = 0;
  try {
    RunCalculation(request, {}, [&rowsHandedOn](const ModelRow&) { ++rowsHandedOn; });
    FAIL() << "no error";
  } catch (const EInvalidModel& error) {
    // One root a temperature under Boltzmann statistics: the seventh fails.
    EXPECT_NE(error.Message().find("70 K で求まりません (反復が収束しません)"), std::string::npos)
        << error.Message();
  }
  EXPECT_EQ(rowsHandedOn, 0);
  // Through the table: nothing changes.
  ResultsTable table;
  table.SetCell(2, 5, "kept", 1);
  texts.firstTemperature = "10";
  request = ReadCalculationRequest(StartUpInputTexts(), texts, ".");
  request.rootFinder = FailingAfterFewRoots;
  rootsFound = 0;
  EXPECT_THROW(CalculateIntoTable(request, table, {}, "."), EInvalidModel);
  EXPECT_EQ(table.GetCellText(2, 5), "kept");
  EXPECT_EQ(table.GetCellText(0, 1), "");
}

// Temperatures where the double arithmetic no longer holds are refused before anything runs.
TEST(ReadCalculationRequest, RefusesTemperaturesOutsideTheirRange) {
  for (const char* grid : {"1e-320:1e-319:1e-321", "1e-12:1e-12:1", "1e196:1e196:1",
                           "1:1e308:1e306", "5e-5:1:0.5", "1:100001:1000"}) {
    ModelTexts texts;
    texts.temperatures = grid;
    EXPECT_THROW(ReadCalculationRequest(StartUpInputTexts(), texts, "."), EInvalidModel) << grid;
    texts.gD = "2";
    EXPECT_THROW(ReadCalculationRequest(StartUpInputTexts(), texts, "."), EInvalidModel) << grid;
  }
}

// A species of another number of fields than two or three is a bad model, named as such (not a
// number that is not a number).
TEST(ReadCalculationRequest, RefusesASpeciesOfFourFields) {
  ModelTexts texts;
  texts.donors = {"45:1e15:2:7"};
  try {
    ReadCalculationRequest(StartUpInputTexts(), texts, ".");
    FAIL() << "no error";
  } catch (const EInvalidModel& error) {
    EXPECT_NE(error.Message().find("ΔE:N:g"), std::string::npos) << error.Message();
    EXPECT_NE(error.Message().find("45:1e15:2:7"), std::string::npos) << error.Message();
  }
}

// The number of species is bounded, so that no input makes a sweep run for minutes.
TEST(ReadCalculationRequest, RefusesMoreSpeciesThanTheLimit) {
  ModelTexts texts;
  texts.donors.assign(kMostSpecies - 1, "45:1e15");
  EXPECT_NO_THROW(ReadCalculationRequest(StartUpInputTexts(), texts, "."));
  texts.donors.push_back("45:1e15");
  try {
    ReadCalculationRequest(StartUpInputTexts(), texts, ".");
    FAIL() << "no error";
  } catch (const EInvalidModel& error) {
    EXPECT_EQ(error.Message(), "ドナーは 100 種までです (101 種)");
  }
  texts.donors.clear();
  texts.acceptors.assign(kMostSpecies, "45:1e15");
  EXPECT_THROW(ReadCalculationRequest(StartUpInputTexts(), texts, "."), EInvalidModel);
}

// At the ends of the range every row of the general model is a neutral row of finite numbers.
TEST(RunCalculation, GeneralRowsAtTheEndsOfTheRangeAreNeutral) {
  for (const char* grid : {"1e-4:1e-3:1e-4", "99000:100000:500"}) {
    for (const char* statistics : {"boltzmann", "fermi-dirac"}) {
      ModelTexts texts;  // a gap that stays open at 1e5 K
      texts.statistics = statistics;
      texts.temperatures = grid;
      texts.gD = "2";
      texts.acceptors = {"30:1e15"};
      const CalculationResult result =
          RunCalculation(ReadCalculationRequest(StartUpInputTexts(), texts, "."), {});
      for (const ModelRow& row : result.rows) {
        const double negative = row.n + row.ionizedAcceptors, positive = row.p + row.ionizedDonors;
        EXPECT_NEAR(negative / positive, 1, 1e-6) << grid << " " << statistics << " T=" << row.T;
      }
    }
  }
}

// A result names the first temperature whose row is not neutral: a negative concentration leaves
// no level where the charges balance. Sound models, fixed or general, name none.
TEST(RunCalculation, NamesTheFirstRowThatIsNotNeutral) {
  struct Case {
    InputTexts inputs;
    const char* material;
    std::optional<double> firstNonNeutralT;
  };
  for (const Case& c : {Case{StartUpInputTexts(), nullptr, std::nullopt},
                        Case{{"45", "1e19", "45", "1e15"}, nullptr, std::nullopt},
                        Case{{"45", "1e16", "45", "1e16"}, "Si-constant-masses", std::nullopt},
                        Case{{"45", "-1e20", "45", "1e15"}, nullptr, 10.0},
                        Case{{"45", "1e15", "45", "-1e20"}, nullptr, 10.0}}) {
    ModelTexts texts;
    if (c.material != nullptr) {
      texts.material = c.material;
      texts.statistics = "fermi-dirac";
    }
    const CalculationResult result =
        RunCalculation(ReadCalculationRequest(c.inputs, texts, "."), {});
    EXPECT_EQ(result.firstNonNeutralT, c.firstNonNeutralT) << c.inputs.ND1 << " " << c.inputs.NA1;
  }
}

}  // namespace

namespace {

ModelTexts CustomMaterialTexts() {
  ModelTexts texts;
  texts.material = "custom";
  texts.Eg0 = "1.12";
  texts.me = "0.33";
  texts.mh = "0.55";
  texts.constants = "fixed";
  return texts;
}

// A compensated sample (ND = NA): its level is set by the few neutral donors and acceptors,
// which a balance of the two near-equal totals loses in their rounding. The level and densities
// of a 700-digit solution of the same neutrality condition (mpmath).
TEST(RunCalculation, ACompensatedSampleKeepsTheDigitsOfItsBalance) {
  ModelTexts texts = CustomMaterialTexts();
  struct Reference {
    double T, EF, n, p;
  };
  const Reference references[] = {
      {10, 0.56300000000000005, 4.4067428905918819e-265, 8.9523150741758693e-268},
      {50, 0.56299622565382363, 2.2159111009099234e-39, 1.1860295524246638e-39},
      {100, 0.56315182156141313, 7.7055234933675047e-11, 7.9757453013454468e-11},
      {150, 0.56476490933397037, 0.36573049876265976, 0.37638406018045322},
  };
  std::vector<double> temperatures;
  for (const Reference& r : references) temperatures.push_back(r.T);
  const CalculationResult result = RunCalculation(
      ReadCalculationRequest({"39", "1e16", "45", "1e16"}, texts, ".", temperatures), {});
  ASSERT_EQ(result.rows.size(), std::size(references));
  for (std::size_t i = 0; i < result.rows.size(); ++i) {
    const Reference& r = references[i];
    EXPECT_NEAR(result.rows[i].EF, r.EF, 1e-12) << r.T;
    EXPECT_NEAR(result.rows[i].n / r.n, 1, 1e-9) << r.T;
    EXPECT_NEAR(result.rows[i].p / r.p, 1, 1e-9) << r.T;
  }
  EXPECT_FALSE(result.balanceLostInRounding);
  // With every dopant ionized the totals cancel exactly: the sample is intrinsic.
  texts.ionization = "complete";
  const CalculationResult complete = RunCalculation(
      ReadCalculationRequest({"39", "1e16", "45", "1e16"}, texts, ".", temperatures), {});
  for (const ModelRow& row : complete.rows) EXPECT_NEAR(row.n / row.p, 1, 1e-9) << row.T;
}

// The fixed model keeps the rows it has always printed, and says what they rest on: a negative
// concentration it computed with, and the temperatures where its balance is lost in rounding.
TEST(RunCalculation, FixedModelNamesWhatItsRowsCannotBeTrustedFor) {
  struct Case {
    InputTexts inputs;
    std::optional<std::pair<std::string, double>> negative;
    std::optional<std::pair<double, double>> lostInRounding;
  };
  const Case cases[] = {
      {StartUpInputTexts(), std::nullopt, std::nullopt},
      {{"45", "1e19", "45", "1e15"}, std::nullopt, std::nullopt},
      {{"39", "1e16", "45", "0"}, std::nullopt, std::nullopt},
      {{"39", "1e16", "45", "1e16"}, std::nullopt, std::pair{10.0, 160.0}},
      {{"39", "-1e16", "45", "1e10"}, std::pair{std::string("ND1"), -1e16}, std::nullopt},
      {{"39", "1e16", "45", "-2e10"}, std::pair{std::string("NA1"), -2e10}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inputs.ND1 + " " + c.inputs.NA1);
    const CalculationResult result =
        RunCalculation(ReadCalculationRequest(c.inputs, ModelTexts{}, "."), {});
    EXPECT_EQ(result.negativeConcentration, c.negative);
    EXPECT_EQ(result.balanceLostInRounding, c.lostInRounding);
    EXPECT_EQ(CalculationNotice(result, ".").empty(), !c.negative && !c.lostInRounding);
  }
  // The rows are the bisection's own, as before: 0.07665 eV at 10 K.
  const CalculationResult compensated =
      RunCalculation(ReadCalculationRequest({"39", "1e16", "45", "1e16"}, ModelTexts{}, "."), {});
  EXPECT_NEAR(compensated.rows.front().EF, 0.07665, 5e-6);
}

// Densities of states beyond the double range at some temperature are refused, naming it.
TEST(RunCalculation, StatesBeyondTheDoubleRangeAreRefusedNamingTheTemperature) {
  ModelTexts texts;
  texts.material = "custom";
  texts.Eg0 = "1.12";
  texts.Nc300 = "1e308";
  texts.Nv300 = "1e308";
  try {
    RunCalculation(ReadCalculationRequest(StartUpInputTexts(), texts, "."), {});
    FAIL() << "accepted";
  } catch (const EInvalidModel& refusal) {
    EXPECT_NE(std::string(refusal.what()).find("450"), std::string::npos) << refusal.what();
  }
}

}  // namespace
