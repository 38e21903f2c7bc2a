#include "fit/parameter_fit.h"

#include <gsl/gsl_randist.h>
#include <gsl/gsl_rng.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "base/exceptions.h"
#include "carrier/material_catalog.h"
#include "carrier/model_sweep.h"

namespace {

// Si under Boltzmann statistics: a donor (gD = 2, 45 meV, 1e16) and a compensating acceptor
// (1e14), 40 points from 30 K to 400 K evenly in 1/T.
CarrierModel Silicon(double ND, double NA) {
  CarrierModel model;
  model.material = *FindMaterial("Si-constant-masses");
  model.constants = DefaultConstantsOf(model.material);
  model.donors = {{45, ND, 2}};
  model.acceptors = {{45, NA, 4}};
  return model;
}

struct RngDeleter {
  void operator()(gsl_rng* rng) const { gsl_rng_free(rng); }
};

// The model's n at the grid's temperatures with log-normal noise of `noise` (GSL's generator,
// so that the numbers are the same with every standard library).
MeasuredData Measure(CarrierModel model, double noise, unsigned long seed,
                     TemperatureGrid grid = SpacedGrid(GridKind::Inverse, 30, 400, 40)) {
  model.grid = grid;
  const std::unique_ptr<gsl_rng, RngDeleter> rng(gsl_rng_alloc(gsl_rng_mt19937));
  gsl_rng_set(rng.get(), seed);
  MeasuredData data;
  RunGeneralModelSweep(model, [&](const ModelRow& row) {
    data.T.push_back(row.T);
    data.density.push_back(row.n * std::exp(noise * gsl_ran_gaussian(rng.get(), 1.0)));
  });
  return data;
}

const FitParameter& Named(const FitResult& result, const std::string& name) {
  for (const FitParameter& p : result.parameters) {
    if (p.name == name) return p;
  }
  throw std::runtime_error("no " + name);
}

FitRequest OffStart(const MeasuredData& data) {
  FitRequest request;
  request.model = Silicon(3e16, 3e14);
  request.model.donors[0].ionizationEnergy = 55;
  request.data = data;
  request.parameters = {"dED1", "ND1", "NA1"};
  return request;
}

// From start values off by a factor of 3 and by 10 meV, the fit finds each parameter within
// three standard errors, and says how good the fit is.
TEST(FitModel, RecoversTheParametersOfNoisyData) {
  const MeasuredData data = Measure(Silicon(1e16, 1e14), 0.02, 7);
  const FitResult result = FitModel(OffStart(data));
  ASSERT_TRUE(result.Converged()) << FitStatusText(result);
  EXPECT_EQ(result.degreesOfFreedom, 37);
  const double truth[] = {45, 1e16, 1e14};
  for (std::size_t k = 0; k < 3; ++k) {
    const FitParameter& p = result.parameters[k];
    EXPECT_TRUE(p.determined) << p.name << ": " << p.note;
    EXPECT_LT(std::abs(p.value - truth[k]), 3 * p.standardError)
        << p.name << " = " << p.value << " ± " << p.standardError;
  }
  EXPECT_EQ(result.parameters[0].unit, "meV");
  EXPECT_EQ(result.parameters[1].unit, "cm-3");
  EXPECT_NEAR(result.rmsLogResidual, 0.02, 0.008);
  EXPECT_NEAR(result.chi2 / 37, 0.0004, 0.0003);
  EXPECT_EQ(result.rows.size(), 40u);
  EXPECT_NEAR(result.correlation[1][1], 1, 1e-12);
  EXPECT_NEAR(result.model.donors[0].ionizationEnergy, result.parameters[0].value, 1e-12);
}

// The standard errors are what the noise gives: within a factor 2 of the spread of the fitted
// values over 50 noise seeds.
TEST(FitModel, StandardErrorsMatchTheSpreadOverNoiseSeeds) {
  constexpr int kSeeds = 50;
  double sum[3] = {}, squares[3] = {}, reported[3] = {};
  for (unsigned long seed = 1; seed <= kSeeds; ++seed) {
    const FitResult result = FitModel(OffStart(Measure(Silicon(1e16, 1e14), 0.02, seed)));
    ASSERT_TRUE(result.Converged()) << seed << ": " << FitStatusText(result);
    for (std::size_t k = 0; k < 3; ++k) {
      // Concentrations in ln N, where their errors are symmetric.
      const FitParameter& p = result.parameters[k];
      const double value = k == 0 ? p.value : std::log(p.value);
      sum[k] += value;
      squares[k] += value * value;
      reported[k] += k == 0 ? p.standardError : p.standardError / p.value;
    }
  }
  for (std::size_t k = 0; k < 3; ++k) {
    const double mean = sum[k] / kSeeds;
    const double spread = std::sqrt((squares[k] - kSeeds * mean * mean) / (kSeeds - 1));
    const double error = reported[k] / kSeeds;
    EXPECT_GT(error, spread / 2) << k;
    EXPECT_LT(error, spread * 2) << k;
  }
}

// An acceptor concentration far below every measured n does not show in the data: it is said so,
// and the donor still fits.
TEST(FitModel, NamesAParameterTheDataDoNotDetermine) {
  const MeasuredData data = Measure(Silicon(1e16, 1e10), 0.02, 3);
  FitRequest request = OffStart(data);
  request.model.acceptors[0].concentration = 3e10;
  const FitResult result = FitModel(request);
  ASSERT_TRUE(result.Converged()) << FitStatusText(result);
  const FitParameter& NA1 = Named(result, "NA1");
  EXPECT_FALSE(NA1.determined);
  EXPECT_NE(NA1.note.find("NA1 はこのデータでは決まりません"), std::string::npos) << NA1.note;
  EXPECT_NE(NA1.note.find("n が NA1 に近づく測定点がありません"), std::string::npos) << NA1.note;
  // Its standard error is the one the data give, far beyond its value: never a zero.
  EXPECT_GT(NA1.standardError, NA1.value);
  for (const char* name : {"dED1", "ND1"}) {
    const FitParameter& p = Named(result, name);
    EXPECT_TRUE(p.determined) << name;
  }
  EXPECT_LT(std::abs(Named(result, "dED1").value - 45), 3 * Named(result, "dED1").standardError);
}

// An acceptor level the data never see (the acceptors stay ionized throughout) has no error the
// data give: it is infinite, not the zero of a dropped direction.
TEST(FitModel, ALevelTheDataNeverSeeHasAnInfiniteError) {
  FitRequest request = OffStart(Measure(Silicon(1e16, 1e14), 0.02, 7));
  request.parameters.push_back("dEA1");
  const FitResult result = FitModel(request);
  ASSERT_TRUE(result.Converged()) << FitStatusText(result);
  const FitParameter& dEA1 = Named(result, "dEA1");
  EXPECT_FALSE(dEA1.determined);
  EXPECT_GT(dEA1.standardError, std::abs(dEA1.value));
}

// A second donor: both energies and both concentrations fitted together.
TEST(FitModel, FitsASecondDonorTogether) {
  CarrierModel truth = Silicon(1e16, 1e13);
  truth.donors.push_back({120, 5e16, 2});
  const MeasuredData data = Measure(truth, 0.01, 11, SpacedGrid(GridKind::Inverse, 25, 600, 60));
  FitRequest request;
  request.model = truth;
  request.model.donors[0] = {40, 2e16, 2};
  request.model.donors[1] = {100, 2e16, 2};
  request.data = data;
  request.parameters = {"dED1", "ND1", "dED2", "ND2"};
  const FitResult result = FitModel(request);
  ASSERT_TRUE(result.Converged()) << FitStatusText(result);
  const double want[] = {45, 1e16, 120, 5e16};
  for (std::size_t k = 0; k < 4; ++k) {
    const FitParameter& p = result.parameters[k];
    EXPECT_TRUE(p.determined) << p.name;
    EXPECT_LT(std::abs(p.value - want[k]), 3 * p.standardError + 1e-9 * want[k])
        << p.name << " = " << p.value << " ± " << p.standardError;
  }
}

// The start the data suggest lands near the answer, and the fit from it converges.
TEST(FitModel, StartsFromTheData) {
  FitRequest request = OffStart(Measure(Silicon(1e16, 1e14), 0.02, 5));
  request.model.donors[0] = {10, 1e12, 2};
  request.startFromData = true;
  const CarrierModel start = EstimateStartFromData(request);
  EXPECT_NEAR(start.donors[0].concentration / 1e16, 1, 0.3);
  EXPECT_GT(start.donors[0].ionizationEnergy, 20);
  EXPECT_LT(start.donors[0].ionizationEnergy, 100);
  const FitResult result = FitModel(request);
  ASSERT_TRUE(result.Converged()) << FitStatusText(result);
  EXPECT_LT(std::abs(Named(result, "dED1").value - 45), 3 * Named(result, "dED1").standardError);
}

// Names and counts that cannot be fitted are errors before anything runs.
TEST(FitModel, RefusesWhatCannotBeFitted) {
  const MeasuredData data = Measure(Silicon(1e16, 1e14), 0.02, 1);
  for (const auto& [names, named] :
       std::vector<std::pair<std::vector<std::string>, std::string>>{{{"dED1", "Nd1"}, "Nd1"},
                                                                     {{"ND2"}, "ND2"},
                                                                     {{"dEA3"}, "dEA3"},
                                                                     {{"ND1", "ND1"}, "2 度"},
                                                                     {{}, "指定"}}) {
    FitRequest request = OffStart(data);
    request.parameters = names;
    EXPECT_NE(FitParametersProblem(request.model, names).find(named), std::string::npos) << named;
    EXPECT_THROW(FitModel(request), EInvalidModel) << named;
  }
  FitRequest few = OffStart(data);
  few.data.T.resize(3);
  few.data.density.resize(3);
  try {
    FitModel(few);
    FAIL();
  } catch (const EInvalidModel& error) {
    EXPECT_NE(error.Message().find("4 点以上"), std::string::npos) << error.Message();
  }
  FitRequest zero = OffStart(data);
  zero.model.acceptors[0].concentration = 0;
  EXPECT_THROW(FitModel(zero), EInvalidModel);
  zero.startFromData = true;
  EXPECT_TRUE(FitModel(zero).Converged());
  FitRequest hall = OffStart(data);
  hall.hall.hallFactor.b0 = 0;
  EXPECT_THROW(FitModel(hall), EInvalidModel);
}

// Hall densities n / r_H: data measured with r_H = 1.2 give back the sample's parameters when
// the fit is told r_H, and other ones when it is not.
TEST(FitModel, HallFactorTurnsHallDensitiesIntoDensities) {
  MeasuredData data = Measure(Silicon(1e16, 1e14), 0.001, 1);
  for (double& n : data.density) n /= 1.2;
  FitRequest request = OffStart(data);
  request.hall.hallFactor.b0 = 1.2;
  const FitResult hall = FitModel(request);
  ASSERT_TRUE(hall.Converged()) << FitStatusText(hall);
  EXPECT_NEAR(Named(hall, "ND1").value / 1e16, 1, 0.01);
  EXPECT_NEAR(Named(hall, "dED1").value, 45, 0.3);
  request.hall.hallFactor.b0 = 1;
  const FitResult plain = FitModel(request);
  ASSERT_TRUE(plain.Converged()) << FitStatusText(plain);
  EXPECT_LT(Named(plain, "ND1").value, 0.9e16);
}

// A fit that can only meet the data with a value no sample can have fails, naming the parameter,
// instead of reporting it as determined: a Hall factor of 1e300, densities of 1e30 cm^-3.
TEST(FitModel, ValuesBeyondTheirPhysicalRangeEndTheFit) {
  FitRequest hall = OffStart(Measure(Silicon(1e16, 1e14), 0.02, 5));
  hall.hall.hallFactor.b0 = 1e300;
  FitRequest dense = OffStart(Measure(Silicon(1e16, 1e14), 0.02, 5));
  for (double& density : dense.data.density) density *= 1e14;
  for (const FitRequest& request : {hall, dense}) {
    const FitResult result = FitModel(request);
    ASSERT_EQ(result.status, FitStatus::OutOfRange) << FitStatusText(result);
    EXPECT_NE(FitStatusText(result).find(result.outsideParameter + " = "), std::string::npos)
        << FitStatusText(result);
    EXPECT_FALSE(result.parameters.empty());
  }
}

// The same points 500 times over (20,000, solved in two halves side by side) fit to the values of
// the 40 points alone: every model value meets its own point.
TEST(FitModel, ManyPointsFitAsTheFewTheyRepeat) {
  const FitRequest few = OffStart(Measure(Silicon(1e16, 1e14), 0.02, 7));
  FitRequest many = few;
  many.data.T.clear();
  many.data.density.clear();
  for (int copy = 0; copy < 500; ++copy) {
    many.data.T.insert(many.data.T.end(), few.data.T.begin(), few.data.T.end());
    many.data.density.insert(many.data.density.end(), few.data.density.begin(),
                             few.data.density.end());
  }
  const FitResult a = FitModel(few), b = FitModel(many);
  ASSERT_TRUE(a.Converged() && b.Converged()) << FitStatusText(b);
  for (std::size_t k = 0; k < a.parameters.size(); ++k) {
    EXPECT_NEAR(b.parameters[k].value / a.parameters[k].value, 1, 1e-6) << a.parameters[k].name;
  }
  EXPECT_NEAR(b.chi2 / a.chi2, 500, 500 * 1e-6);
  ASSERT_EQ(b.rows.size(), 20000u);
  EXPECT_EQ(b.rows[19999].T, a.rows[39].T);
  EXPECT_NEAR(b.rows[19999].model / a.rows[39].model, 1, 1e-6);
}

// A fit that would take minutes is refused before it starts, naming the limit.
TEST(FitModel, RefusesWhatWouldTakeMinutes) {
  FitRequest request = OffStart(Measure(Silicon(1e16, 1e14), 0.02, 3));
  for (int i = 0; i < 40; ++i) request.model.donors.push_back({45, 1e15, 2});
  const MeasuredData few = request.data;
  request.data.T.clear();
  request.data.density.clear();
  while (request.data.T.size() < 100000) {
    request.data.T.insert(request.data.T.end(), few.T.begin(), few.T.end());
    request.data.density.insert(request.data.density.end(), few.density.begin(), few.density.end());
  }
  try {
    FitModel(request);
    FAIL() << "100,000 points of 42 species";
  } catch (const EInvalidModel& error) {
    EXPECT_NE(std::string(error.what()).find("1.5e+07"), std::string::npos) << error.what();
  }
}

// A fit that is stopped says so and keeps the values it reached: here, stopped inside the first
// iteration, the start.
TEST(FitModel, StopsWhenAsked) {
  FitRequest request = OffStart(Measure(Silicon(1e16, 1e14), 0.02, 3));
  int evaluations = 0;
  request.keepGoing = [&evaluations] { return ++evaluations < 5; };
  const FitResult result = FitModel(request);
  EXPECT_EQ(result.status, FitStatus::Stopped);
  EXPECT_EQ(FitStatusText(result), "中止しました");
  EXPECT_EQ(result.model.donors[0].ionizationEnergy, 55);
  EXPECT_LT(evaluations, 40);  // each later call returns at once
}

// A fit started at its own optimum, every digit of it, finds no step that lowers chi2 (GSL ends
// its first iteration with no progress): that is convergence at once, with the same values.
TEST(FitModel, StartedAtItsOptimumConvergesAtOnce) {
  FitRequest request = OffStart(Measure(Silicon(1e16, 1e14), 0.02, 7));
  const FitResult first = FitModel(request);
  ASSERT_TRUE(first.Converged()) << FitStatusText(first);
  request.model = first.model;
  const FitResult again = FitModel(request);
  ASSERT_TRUE(again.Converged()) << FitStatusText(again);
  for (std::size_t k = 0; k < first.parameters.size(); ++k) {
    EXPECT_NEAR(again.parameters[k].value / first.parameters[k].value, 1, 1e-9)
        << first.parameters[k].name;
    EXPECT_NEAR(again.parameters[k].standardError / first.parameters[k].standardError, 1, 1e-3)
        << first.parameters[k].name;
  }
}

// An exception other than the model's own never unwinds through GSL: the fit stops and the
// exception comes out of FitModel as it was thrown.
TEST(FitModel, AnExceptionInsideTheFitComesOutWhole) {
  FitRequest request = OffStart(Measure(Silicon(1e16, 1e14), 0.02, 3));
  int evaluations = 0;
  request.keepGoing = [&evaluations] {
    if (++evaluations == 3) throw std::length_error("from inside");
    return true;
  };
  EXPECT_THROW(FitModel(request), std::length_error);
}

// Data the model meets exactly leave the fit nothing to do: it converges where it starts.
TEST(FitModel, ExactDataConvergeAtOnce) {
  FitRequest request = OffStart(Measure(Silicon(1e16, 1e14), 0.0, 1));
  request.model = Silicon(1e16, 1e14);
  const FitResult result = FitModel(request);
  ASSERT_TRUE(result.Converged()) << FitStatusText(result);
  EXPECT_NEAR(Named(result, "ND1").value / 1e16, 1, 1e-9);
  EXPECT_LT(result.rmsLogResidual, 1e-12);
}

// A gap narrowed by the doping moves with the fitted concentration: the minority holes of data
// made with it (p = ni^2 / n, ni narrowed) give back their doping from a start a factor of 3 away.
TEST(FitModel, AGapNarrowedByTheDopingFollowsTheFit) {
  CarrierModel truth = Silicon(3e18, 1e14);
  truth.gapNarrowing = GapNarrowing::DelAlamo;
  truth.grid = SpacedGrid(GridKind::Inverse, 200, 500, 20);
  FitRequest request;
  request.data.carrier = MeasuredCarrier::Holes;
  RunGeneralModelSweep(truth, [&](const ModelRow& row) {
    request.data.T.push_back(row.T);
    request.data.density.push_back(row.p);
  });
  request.model = truth;
  request.model.donors[0].concentration = 1e18;
  request.parameters = {"ND1"};
  const FitResult result = FitModel(request);
  ASSERT_TRUE(result.Converged()) << FitStatusText(result);
  EXPECT_NEAR(Named(result, "ND1").value / 3e18, 1, 1e-6);
}

}  // namespace

namespace {

MeasuredData WithSigma(MeasuredData data, double sigma) {
  data.sigma.assign(data.T.size(), sigma);
  return data;
}

bool Warns(const FitResult& result, const std::string& fragment) {
  for (const std::string& warning : result.warnings) {
    if (warning.find(fragment) != std::string::npos) return true;
  }
  return false;
}

// A fit the data bear out stays quiet, says its reduced chi2, and derives the net doping and
// the compensation with errors from the covariance.
TEST(FitQuality, GoodFitIsQuietAndDerivesTheDoping) {
  const FitResult result =
      FitModel(OffStart(WithSigma(Measure(Silicon(1e16, 1e14), 0.02, 7), 0.02)));
  ASSERT_TRUE(result.Converged()) << FitStatusText(result);
  EXPECT_TRUE(result.warnings.empty()) << result.warnings.front();
  EXPECT_FALSE(result.errorsScaled);
  EXPECT_DOUBLE_EQ(result.reducedChi2, result.chi2 / 37);
  EXPECT_GT(result.reducedChi2, 0.4);
  EXPECT_LT(result.reducedChi2, 2.0);
  ASSERT_EQ(result.derived.size(), 2u);
  const FitParameter& nd = Named(result, "ND1");
  const FitParameter& na = Named(result, "NA1");
  const double rho = result.correlation[1][2];
  EXPECT_EQ(result.derived[0].name, "ND1-NA1");
  EXPECT_DOUBLE_EQ(result.derived[0].value, nd.value - na.value);
  EXPECT_NEAR(result.derived[0].standardError,
              std::sqrt(nd.standardError * nd.standardError + na.standardError * na.standardError -
                        2 * rho * nd.standardError * na.standardError),
              1e-9 * result.derived[0].standardError);
  EXPECT_EQ(result.derived[1].name, "NA1/ND1");
  EXPECT_DOUBLE_EQ(result.derived[1].value, na.value / nd.value);
  EXPECT_LT(std::abs(result.derived[1].value - 0.01), 3 * result.derived[1].standardError);
  // Without sigma the errors are scaled by sqrt(chi2 / dof), and the report says so.
  EXPECT_TRUE(FitModel(OffStart(Measure(Silicon(1e16, 1e14), 0.02, 7))).errorsScaled);
}

// What cannot be told from the data warns of nothing it cannot know: an uncertainty so large
// that no parameter is determined derives no doping from them, and data the model made itself
// (residuals at its rounding) have no streaks.
TEST(FitQuality, DerivesAndWarnsOnlyFromWhatTheDataTell) {
  const FitResult vague =
      FitModel(OffStart(WithSigma(Measure(Silicon(1e16, 1e14), 0.02, 7), 1e300)));
  for (const FitParameter& parameter : vague.parameters) EXPECT_FALSE(parameter.determined);
  EXPECT_TRUE(vague.derived.empty()) << vague.derived.front().name;
  const FitResult made = FitModel(
      OffStart(Measure(Silicon(1e16, 1e14), 0, 7, SpacedGrid(GridKind::Logarithmic, 20, 500, 60))));
  ASSERT_TRUE(made.Converged()) << FitStatusText(made);
  EXPECT_LT(made.rmsLogResidual, 1e-7);
  EXPECT_FALSE(Warns(made, "残差の符号")) << made.warnings.front();
}

// A Hall density that rises by half where every donor of n-Ge is ionized (the Hall factor and
// the mobilities change there; the model has neither): from 12 meV the first starts run off to
// negative energies, and the search goes on to one that converges, where a start of 30 meV ends.
TEST(FitModel, AStartThatRunsOffItsRangeLeavesTheSearchToTheOthers) {
  MeasuredData data;
  for (int i = 0; i < 17; ++i) {
    const double T = 93 + 10 * i;
    data.T.push_back(T);
    data.density.push_back(1.7e13 * (1 + 0.5 * std::pow((T - 93) / 160, 2)));
  }
  const auto fitFrom = [&data](double energy) {
    FitRequest request;
    request.model.material = *FindMaterial("Ge");
    request.model.constants = DefaultConstantsOf(request.model.material);
    request.model.donors = {{energy, 1.7e13, 2}};
    request.model.acceptors = {{45, 0, 4}};
    request.data = data;
    request.parameters = {"dED1", "ND1"};
    return FitModel(request);
  };
  const FitResult from12 = fitFrom(12), from30 = fitFrom(30);
  ASSERT_TRUE(from12.Converged()) << FitStatusText(from12);
  ASSERT_TRUE(from30.Converged()) << FitStatusText(from30);
  EXPECT_NEAR(Named(from12, "dED1").value, Named(from30, "dED1").value,
              Named(from30, "dED1").standardError);
  EXPECT_GT(Named(from12, "dED1").value, 0);
}

// A model that cannot bend as the data do: the compensation held ten times too high. The chi2 is
// improbable for the sigma given, and the residuals run in long streaks.
TEST(FitQuality, MisfitWarnsOfChi2AndStreaks) {
  FitRequest request = OffStart(WithSigma(Measure(Silicon(1e16, 1e14), 0.02, 7), 0.02));
  request.model.acceptors[0].concentration = 1e15;
  request.parameters = {"dED1", "ND1"};
  const FitResult result = FitModel(request);
  ASSERT_TRUE(result.Converged()) << FitStatusText(result);
  EXPECT_GT(result.reducedChi2, 10);
  EXPECT_TRUE(Warns(result, "χ²/自由度")) << result.warnings.size();
  EXPECT_TRUE(Warns(result, "残差の符号")) << result.warnings.size();
}

// Only the plateau measured: n = ND - NA there, so ND1 and NA1 move together.
TEST(FitQuality, WarnsOfParametersTheDataTieTogether) {
  FitRequest request =
      OffStart(Measure(Silicon(1e16, 3e15), 0.01, 3, SpacedGrid(GridKind::Inverse, 250, 400, 12)));
  request.parameters = {"ND1", "NA1"};
  const FitResult result = FitModel(request);
  ASSERT_TRUE(result.Converged()) << FitStatusText(result);
  EXPECT_TRUE(Warns(result, "ND1 と NA1 の相関")) << result.warnings.size();
}

// Two donors fit as well either way round: the fit reports one and names the other.
TEST(FitQuality, WarnsOfADistinctMinimumThatFitsAsWell) {
  CarrierModel truth = Silicon(1e16, 1e13);
  truth.donors.push_back({20, 3e15, 2});
  FitRequest request =
      OffStart(Measure(truth, 0.02, 7, SpacedGrid(GridKind::Inverse, 15, 300, 40)));
  request.model.donors = {{40, 1e16, 2}, {25, 1e15, 2}};
  request.model.acceptors[0].concentration = 1e13;
  request.parameters = {"dED1", "ND1", "dED2", "ND2"};
  const FitResult result = FitModel(request);
  ASSERT_TRUE(result.Converged()) << FitStatusText(result);
  ASSERT_TRUE(Warns(result, "別の開始値")) << result.warnings.size();
  // The other minimum is this one with the donors swapped.
  const double kept = Named(result, "dED2").value;
  EXPECT_TRUE(Warns(result, "dED1 = " + FormatNumber(NumberPattern::FiveDecimals, kept, ".")))
      << result.warnings.back() << " / " << kept;
}

}  // namespace

namespace {

// The Hall factor and the gap at 0 K are parameters too: each found again from data made with it.
TEST(FitModel, FitsTheHallFactorAndTheGap) {
  MeasuredData hall = Measure(Silicon(1e16, 1e14), 0.02, 9);
  for (double& density : hall.density) density /= 1.18;  // n_H = n / r_H
  FitRequest factor;
  factor.model = Silicon(1e16, 1e14);
  factor.data = hall;
  factor.parameters = {"rH"};
  const FitResult found = FitModel(factor);
  ASSERT_TRUE(found.Converged()) << FitStatusText(found);
  EXPECT_LT(std::abs(found.parameters[0].value - 1.18), 3 * found.parameters[0].standardError);
  EXPECT_EQ(found.parameters[0].unit, "");

  // Lightly doped Si from 500 K to 1000 K: intrinsic, n = ni, which the gap sets.
  CarrierModel intrinsic = Silicon(1e12, 1e10);
  const MeasuredData hot =
      Measure(intrinsic, 0.01, 4, SpacedGrid(GridKind::Inverse, 500, 1000, 20));
  FitRequest gap;
  gap.model = intrinsic;
  gap.model.material.Eg0 = 1.25;
  gap.data = hot;
  gap.parameters = {"Eg0"};
  const FitResult fitted = FitModel(gap);
  ASSERT_TRUE(fitted.Converged()) << FitStatusText(fitted);
  EXPECT_LT(std::abs(fitted.parameters[0].value - 1.170), 3 * fitted.parameters[0].standardError);
  EXPECT_LT(fitted.parameters[0].standardError, 0.005);
  EXPECT_EQ(fitted.parameters[0].unit, "eV");
  // A preset with another gap keeps its name and its other figures, the gap marked as given.
  EXPECT_EQ(fitted.model.material.name, intrinsic.material.name);
  EXPECT_TRUE(fitted.model.material.gapGiven);
  EXPECT_EQ(fitted.model.material.Eg0, fitted.parameters[0].value);
  EXPECT_EQ(fitted.model.material.alpha, intrinsic.material.alpha);
}

}  // namespace

namespace {

// Starts in the basin of a false minimum, or where the first fit runs off its range: the further
// starts find the data's minimum from each of them.
TEST(FitModel, FurtherStartsLeaveFalseMinima) {
  const MeasuredData data = Measure(Silicon(1e16, 1e14), 0.02, 7);
  struct Start {
    double dED1, ND1, NA1;
  };
  for (const Start& start : {Start{1, 1e16, 1e14}, Start{150, 1e13, 1e14}, Start{300, 1e13, 1e17},
                             Start{1000, 1e16, 1e10}}) {
    FitRequest request = OffStart(data);
    request.model.donors[0] = {start.dED1, start.ND1, 2};
    request.model.acceptors[0].concentration = start.NA1;
    request.severalStarts = false;
    const FitResult single = FitModel(request);
    request.severalStarts = true;
    const FitResult several = FitModel(request);
    ASSERT_TRUE(several.Converged()) << start.dED1 << ": " << FitStatusText(several);
    EXPECT_TRUE(!single.Converged() || single.chi2 > 10 * several.chi2) << start.dED1;
    const double truth[] = {45, 1e16, 1e14};
    for (std::size_t k = 0; k < 3; ++k) {
      const FitParameter& p = several.parameters[k];
      EXPECT_LT(std::abs(p.value - truth[k]), 3 * p.standardError)
          << start.dED1 << ": " << p.name << " = " << p.value << " ± " << p.standardError;
    }
  }
}

}  // namespace
