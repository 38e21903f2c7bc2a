// Hall coefficients: the two-carrier formula, the mobility ratio's forms, the units of a Hall
// voltage's sample, and fits through the sign reversal.
#include "fit/hall.h"

#include <gsl/gsl_randist.h>
#include <gsl/gsl_rng.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <sstream>

#include "base/exceptions.h"
#include "carrier/material.h"
#include "carrier/material_catalog.h"
#include "carrier/model_sweep.h"
#include "carrier/physical_constants.h"
#include "fit/measured_data.h"
#include "fit/parameter_fit.h"

namespace {

// The elementary charge in coulombs. With densities in cm^-3 the coefficients come out in cm^3/C:
// 1e15 holes give 1 / (1.602e-19 * 1e15), about 6242.
constexpr double kCharge = 1.602176634e-19;

// The arguments are n, p, b, r_H and the charge, in that order. With a single carrier b cancels
// out, which is why b = 3 and b = 1 below do not show in the expected values.
TEST(HallCoefficient, FollowsTheTwoCarrierFormula) {
  // One carrier: R_H = r_H / (e p) for holes, -r_H / (e n) for electrons, whatever b.
  EXPECT_DOUBLE_EQ(HallCoefficient(0, 1e15, 3, 1, kCharge), 1 / (kCharge * 1e15));
  EXPECT_DOUBLE_EQ(HallCoefficient(1e15, 0, 1, 1.18, kCharge), -1.18 / (kCharge * 1e15));
  // It changes sign where p = b^2 n.
  EXPECT_EQ(HallCoefficient(1e14, 4e14, 2, 1, kCharge), 0);
  // At n = 1e14 and b = 2 the reversal lies at p = 4 * 1e14, where the difference is exactly 0. A
  // little more p gives a positive sign and a little less a negative one.
  EXPECT_GT(HallCoefficient(1e14, 4.1e14, 2, 1, kCharge), 0);
  EXPECT_LT(HallCoefficient(1e14, 3.9e14, 2, 1, kCharge), 0);
  // Values without special symmetry, so that a wrong power of b shows: p - b^2 n is 5.677e14 and p
  // + b n is 7.63e14, which gives about 6086 cm^3/C.
  const double n = 3e13, p = 7e14, b = 2.1;
  EXPECT_DOUBLE_EQ(HallCoefficient(n, p, b, 1, kCharge),
                   (p - b * b * n) / (kCharge * (p + b * n) * (p + b * n)));
}

TEST(MobilityRatio, ReadsItsThreeForms) {
  const TemperatureLaw constant = ReadMobilityRatio("2.1", ".");
  EXPECT_EQ(constant.At(77), 2.1);
  EXPECT_EQ(constant.At(400), 2.1);
  const TemperatureLaw linear = ReadMobilityRatio("lin:1,5:0,002", ",");
  EXPECT_DOUBLE_EQ(linear.At(300), 1.5 + 0.002 * 300);
  const TemperatureLaw power = ReadMobilityRatio("pow:2.1:-0.3", ".");
  EXPECT_DOUBLE_EQ(power.At(300), 2.1);
  EXPECT_DOUBLE_EQ(power.At(600), 2.1 * std::pow(2.0, -0.3));
  for (const char* bad :
       {"", "x", "lin:1", "pow:1:2:3", "exp:1:2", "-1", "0", "lin:-1:0.001", "pow:inf:1"}) {
    EXPECT_THROW(ReadMobilityRatio(bad, "."), EInvalidModel) << bad;
  }
  // Texts of another form are ETextForm; a ratio of the form that is not positive is not.
  for (const char* form : {"", "x", "lin:1", "pow:1:2:3", "exp:1:2"}) {
    EXPECT_THROW(ReadMobilityRatio(form, "."), ETextForm) << form;
  }
  for (const char* value : {"-1", "0", "lin:-1:0.001"}) {
    try {
      ReadMobilityRatio(value, ".");
      ADD_FAILURE() << value;
    } catch (const ETextForm&) {
      ADD_FAILURE() << value << " is of the form";
    } catch (const EInvalidModel&) {
    }
  }
}

// The Hall factor takes the mobility ratio's forms and names the two scattering limits.
TEST(HallFactor, ReadsItsFormsAndTheScatteringLimits) {
  EXPECT_DOUBLE_EQ(ReadHallFactor("3pi/8", ".").At(77), 3 * std::numbers::pi / 8);
  EXPECT_DOUBLE_EQ(ReadHallFactor("315pi/512", ".").At(400), 315 * std::numbers::pi / 512);
  EXPECT_DOUBLE_EQ(ReadHallFactor("1,18", ",").At(10), 1.18);
  EXPECT_DOUBLE_EQ(ReadHallFactor("pow:1.18:-0.2", ".").At(600), 1.18 * std::pow(2.0, -0.2));
  EXPECT_DOUBLE_EQ(ReadHallFactor("lin:1:0.001", ".").At(300), 1.3);
  for (const char* bad : {"3pi", "lin:1", "pow:-1:2", "x"}) {
    EXPECT_THROW(ReadHallFactor(bad, "."), Exception) << bad;
  }
  HallSettings settings;
  settings.hallFactor = ReadHallFactor("-2", ".");
  EXPECT_NE(HallSettingsProblem(settings), "");
}

TEST(GeometryQuantity, ReadsTheUnitsLabsWrite) {
  struct Case {
    const char* text;
    GeometryQuantity quantity;
    double si;
  };
  // The blank before the unit is optional, micro is written 'u' or 'µ', and a number without a
  // unit is already in SI units.
  for (const Case& c :
       {Case{"1mA", GeometryQuantity::Current, 1e-3},
        Case{"250 uA", GeometryQuantity::Current, 250e-6},
        Case{"250µA", GeometryQuantity::Current, 250e-6},
        Case{"0.002", GeometryQuantity::Current, 0.002}, Case{"0.5T", GeometryQuantity::Field, 0.5},
        Case{"300 mT", GeometryQuantity::Field, 0.3},
        Case{"1 mm", GeometryQuantity::Thickness, 1e-3},
        Case{"500um", GeometryQuantity::Thickness, 500e-6},
        Case{"0.05cm", GeometryQuantity::Thickness, 5e-4},
        Case{"2e-4 m", GeometryQuantity::Thickness, 2e-4}}) {
    EXPECT_DOUBLE_EQ(ReadGeometryQuantity(c.text, c.quantity, "x", "."), c.si) << c.text;
  }
  // All of these are read as a current: a missing number, the unit of another quantity, a value
  // that is not positive, a prefix that is not accepted, and a word.
  for (const char* bad : {"", "mA", "1 T", "-1mA", "0", "1 kA", "one"}) {
    EXPECT_THROW(ReadGeometryQuantity(bad, GeometryQuantity::Current, "current", "."),
                 EInvalidModel)
        << bad;
  }
}

// Lets unique_ptr own a GSL generator, so it is freed even when the sweep or a push_back throws.
struct RngDeleter {
  void operator()(gsl_rng* rng) const { gsl_rng_free(rng); }
};

// p-type germanium with some donors and electrons twice as mobile as holes, 8 K to 200 K evenly in
// 1/T and 220 K to 420 K every 10 K: the freeze-out below 30 K tells the compensating donors from
// the acceptors, and the Hall coefficient falls through 0 near 380 K as the intrinsic electrons
// take over.
CarrierModel Germanium(double NA, double ND) {
  CarrierModel model;
  model.material = *FindMaterial("Ge");
  // The constants are looked up from the material, so the material has to be set first.
  model.constants = DefaultConstantsOf(model.material);
  model.statistics = Statistics::FermiDirac;
  // Each level is its energy in meV, its concentration in cm^-3 and its degeneracy: 12 meV with g
  // = 2 for the donor, 11 meV with g = 4 for the acceptor.
  model.donors = {{12, ND, 2}};
  model.acceptors = {{11, NA, 4}};
  return model;
}

// The model over `grid` as Hall data, each row made a point by `put` with a factor of noise of
// relative spread `noise` at hand (GSL's generator, seeded by `seed`, so that every machine draws
// the same numbers) and the model's elementary charge.
using PutPoint = std::function<void(const ModelRow& row, const std::function<double()>& noisy,
                                    double charge, MeasuredData& data)>;
MeasuredData HallDataOf(const CarrierModel& truth, const TemperatureGrid& grid, double noise,
                        unsigned long seed, const PutPoint& put) {
  CarrierModel atGrid = truth;
  atGrid.grid = grid;
  const std::unique_ptr<gsl_rng, RngDeleter> rng(gsl_rng_alloc(gsl_rng_mt19937));
  gsl_rng_set(rng.get(), seed);
  const std::function<double()> noisy = [&] {
    return 1 + noise * gsl_ran_gaussian(rng.get(), 1.0);
  };
  MeasuredData data;
  data.quantity = MeasuredQuantity::HallCoefficient;
  const double charge = ConstantsOf(truth.constants).elementaryCharge;
  RunGeneralModelSweep(atGrid, [&](const ModelRow& row) { put(row, noisy, charge, data); });
  return data;
}

MeasuredData HallCurve(const CarrierModel& truth, double b, double noise, unsigned long seed) {
  std::vector<double> temperatures = GridTemperatures(SpacedGrid(GridKind::Inverse, 8, 200, 30));
  for (double T = 220; T <= 420; T += 10) temperatures.push_back(T);
  return HallDataOf(truth, ListGrid(temperatures), noise, seed,
                    [&](const ModelRow& row, const std::function<double()>& noisy, double charge,
                        MeasuredData& data) {
                      data.T.push_back(row.T);
                      data.density.push_back(HallCoefficient(row.n, row.p, b, 1, charge) * noisy());
                      data.sigma.push_back(noise);
                    });
}

// The reference points into result, so result has to outlive it. A missing name throws, which
// makes the test fail with that name instead of reading some other parameter.
const FitParameter& Named(const FitResult& result, const std::string& name) {
  for (const FitParameter& p : result.parameters) {
    if (p.name == name) return p;
  }
  throw std::runtime_error("no " + name);
}

// Hall densities n / r_H(T) with a Hall factor that follows T give their doping back with it, and
// a factor that falls to 0 inside the data is refused, naming the temperature.
TEST(HallFactor, FollowsTemperatureInAFit) {
  CarrierModel truth = Germanium(1e15, 2e14);
  truth.grid = SpacedGrid(GridKind::Inverse, 20, 300, 25);
  const TemperatureLaw factor = ReadHallFactor("pow:1.18:-0.3", ".");
  FitRequest request;
  request.data.carrier = MeasuredCarrier::Holes;
  RunGeneralModelSweep(truth, [&](const ModelRow& row) {
    request.data.T.push_back(row.T);
    request.data.density.push_back(row.p / factor.At(row.T));
  });
  request.model = Germanium(3e15, 2e14);
  request.hall.hallFactor = factor;
  request.parameters = {"NA1"};
  const FitResult result = FitModel(request);
  ASSERT_TRUE(result.Converged()) << FitStatusText(result);
  EXPECT_NEAR(result.parameters[0].value / 1e15, 1, 1e-6);
  request.hall.hallFactor = ReadHallFactor("lin:-0.2:0.004", ".");  // 0 at 50 K
  EXPECT_THROW(FitModel(request), EInvalidModel);
}

FitResult FitGermaniumHall(const MeasuredData& data) {
  FitRequest request;
  request.model = Germanium(3e15, 5e13);
  request.data = data;
  request.hall.mobilityRatio.b0 = 1.5;
  request.parameters = {"NA1", "ND1", "b"};
  return FitModel(request);
}

// With its uncertainties, or as a file of two columns T and R_H (each point then weighs
// relatively, as a density's logarithm does, and the errors are scaled by the scatter), the fit
// finds the truth within its errors through the sign reversal.
TEST(HallFit, RecoversBothDopingsAndTheMobilityRatioThroughTheSignReversal) {
  const MeasuredData withSigma = HallCurve(Germanium(1e15, 2e14), 2.1, 0.01, 11);
  ASSERT_GT(withSigma.density.front(), 0);
  ASSERT_LT(withSigma.density.back(), 0);
  MeasuredData twoColumns = withSigma;
  twoColumns.sigma.clear();
  for (const MeasuredData& data : {withSigma, twoColumns}) {
    const FitResult result = FitGermaniumHall(data);
    ASSERT_TRUE(result.Converged()) << FitStatusText(result);
    for (const auto& [name, truth] : {std::pair{"NA1", 1e15}, {"ND1", 2e14}, {"b", 2.1}}) {
      const FitParameter& p = Named(result, name);
      EXPECT_TRUE(p.determined) << name;
      EXPECT_LT(p.standardError, 0.01 * truth) << name;
      EXPECT_LT(std::abs(p.value - truth), 3 * p.standardError)
          << name << " = " << p.value << " ± " << p.standardError;
    }
    EXPECT_EQ(result.errorsScaled, data.sigma.empty());
    if (!data.sigma.empty()) {
      EXPECT_TRUE(result.warnings.empty()) << result.warnings.front();
    }
  }
  const FitResult result = FitGermaniumHall(withSigma);
  EXPECT_EQ(result.rows.size(), withSigma.T.size());
  // Each row's model is the two-carrier formula of its own n and p with the fitted b.
  EXPECT_DOUBLE_EQ(result.rows[0].model,
                   HallCoefficient(result.rows[0].n, result.rows[0].p, Named(result, "b").value, 1,
                                   ConstantsOf(Germanium(1e15, 2e14).constants).elementaryCharge));
  EXPECT_GT(result.rows[0].p, result.rows[0].n);
  EXPECT_DOUBLE_EQ(result.hall.mobilityRatio.b0, Named(result, "b").value);
}

// The same measurement written as labs write it: K and cm^3/C, degrees Celsius and m^3/C, or the
// Hall voltage with the sample's current, field and thickness. The fits agree.
TEST(HallFit, EveryLayoutGivesTheSameFit) {
  const MeasuredData truth = HallCurve(Germanium(1e15, 2e14), 2.1, 0.01, 5);
  const HallGeometry sample{1e-3, 0.5, 5e-4};  // 1 mA, 0.5 T, 0.5 mm
  std::ostringstream kelvin, celsius, voltage;
  kelvin.precision(17);
  celsius.precision(17);
  voltage.precision(17);
  kelvin << "T_K\tRH_cm3C\tsigma_rel\n";
  celsius << "T_C\tRH_m3C\tsigma_rel\n";
  voltage << "T_K\tVH_mV\tsigma_rel\n";
  for (std::size_t i = 0; i < truth.T.size(); ++i) {
    kelvin << truth.T[i] << '\t' << truth.density[i] << "\t0.01\n";
    celsius << truth.T[i] - 273.15 << '\t' << truth.density[i] * 1e-6 << "\t0.01\n";
    const double volts = truth.density[i] * 1e-6 * sample.current * sample.field / sample.thickness;
    voltage << truth.T[i] << '\t' << volts * 1e3 << "\t0.01\n";
  }
  std::vector<FitResult> fits;
  for (const MeasuredData& data : {ParseMeasuredData(kelvin.str(), "k.txt", "."),
                                   ParseMeasuredData(celsius.str(), "c.txt", "."),
                                   ParseMeasuredData(voltage.str(), "v.txt", ".", &sample)}) {
    ASSERT_TRUE(data.Hall());
    FitRequest request;
    request.model = Germanium(3e15, 5e13);
    request.data = data;
    request.hall.mobilityRatio.b0 = 1.5;
    request.parameters = {"NA1", "ND1", "b"};
    fits.push_back(FitModel(request));
    ASSERT_TRUE(fits.back().Converged()) << FitStatusText(fits.back());
  }
  for (std::size_t k = 0; k < 3; ++k) {
    for (std::size_t f = 1; f < fits.size(); ++f) {
      EXPECT_NEAR(fits[f].parameters[k].value, fits[0].parameters[k].value,
                  1e-3 * fits[0].parameters[k].standardError)
          << fits[0].parameters[k].name;
    }
  }
  EXPECT_THROW(ParseMeasuredData(voltage.str(), "v.txt", "."), EInvalidModel);
}

// A mobility ratio that is not positive at some measured temperature (lin:2:-0.005 crosses 0 at
// 400 K) is refused, naming it, and so are Hall data that say nothing or leave the number range.
TEST(HallFit, RefusesARatioOrCoefficientThatMeansNothing) {
  FitRequest request;
  request.model = Germanium(1e15, 2e14);
  request.data = HallCurve(request.model, 2.1, 0.01, 1);
  request.parameters = {"NA1"};
  request.hall.mobilityRatio = ReadMobilityRatio("lin:2:-0.005", ".");
  try {
    FitModel(request);
    ADD_FAILURE() << "accepted";
  } catch (const EInvalidModel& refusal) {
    EXPECT_NE(std::string(refusal.what()).find("μn/μp"), std::string::npos) << refusal.what();
  }
  for (const auto& [text, named] : std::vector<std::pair<std::string, std::string>>{
           {"T_K RH_cm3C sigma_rel\n300 0 0.1\n", "0 では"},
           {"T_K VH_V\n300 1e-10\n", "R_H = 0 cm³/C"},
           {"T_K VH_V\n300 1e300\n", "R_H = inf"}}) {
    const HallGeometry huge{1e300, 1e300, 1e-3};
    const HallGeometry tiny{1e-300, 1e-300, 1e-3};
    try {
      ParseMeasuredData(text, "rh.txt", ".", named == "R_H = inf" ? &tiny : &huge);
      ADD_FAILURE() << "accepted " << text;
    } catch (const EInvalidModel& refusal) {
      EXPECT_NE(std::string(refusal.what()).find(named), std::string::npos) << refusal.what();
    }
  }
}

TEST(HallFit, RefusesWhatOnlyDensitiesAllow) {
  FitRequest request;
  request.model = Germanium(1e15, 2e14);
  request.data = HallCurve(request.model, 2.1, 0.01, 1);
  request.parameters = {"NA1"};
  // Taking starting values from the data works on densities; Hall coefficients are refused even
  // though the model and the data fit each other here.
  request.startFromData = true;
  EXPECT_THROW(FitModel(request), EInvalidModel);
  // b moves only a Hall coefficient.
  FitRequest density;
  density.model = Germanium(1e15, 2e14);
  // Without a heading, two columns are read as temperature and electron density, so this is not
  // Hall data.
  density.data = ParseMeasuredData("300 1e15\n350 2e15\n400 4e15\n", "n.txt", ".");
  density.parameters = {"b"};
  EXPECT_THROW(FitModel(density), EInvalidModel);
}

}  // namespace

namespace {

// The Ge sample of HallCurve with power-law mobilities, measured as a lab does from 20 K into the
// intrinsic range at 600 K (evenly in 1/T): R_H and sigma with 1 % noise each.
MeasuredData JointCurve(const CarrierModel& truth, const PowerLawMobilities& mobilities,
                        double noise, unsigned long seed) {
  return HallDataOf(
      truth, SpacedGrid(GridKind::Inverse, 20, 600, 50), noise, seed,
      [&](const ModelRow& row, const std::function<double()>& noisy, double charge,
          MeasuredData& data) {
        const double muN = mobilities.ElectronsAt(row.T);
        const double muP = mobilities.HolesAt(row.T);
        data.T.push_back(row.T);
        data.density.push_back(HallCoefficient(row.n, row.p, muN / muP, 1, charge) * noisy());
        data.sigma.push_back(noise);
        data.conductivity.push_back(Conductivity(row.n, row.p, muN, muP, charge) * noisy());
        data.conductivitySigma.push_back(noise);
      });
}

// A joint fit of sigma(T) and R_H(T), 50 points and 6 free parameters from a start off by factors
// of 2 to 5, finds both dopings and the mobilities' power laws within three standard errors.
TEST(JointFit, RecoversTheDopingsAndTheMobilities) {
  const PowerLawMobilities truth{3900, 1.66, 1900, 2.33};
  const MeasuredData data = JointCurve(Germanium(1e15, 2e14), truth, 0.01, 3);
  ASSERT_TRUE(data.Joint());
  FitRequest request;
  request.model = Germanium(3e15, 5e13);
  request.data = data;
  request.hall.mobilities = {1500, 1.2, 800, 1.5};
  request.parameters = {"NA1", "ND1", "mu_n300", "k_n", "mu_p300", "k_p"};
  const FitResult result = FitModel(request);
  ASSERT_TRUE(result.Converged()) << FitStatusText(result);
  EXPECT_EQ(result.degreesOfFreedom, 2 * 50 - 6);
  for (const auto& [name, value] : {std::pair{"NA1", 1e15},
                                    {"ND1", 2e14},
                                    {"mu_n300", truth.muN300},
                                    {"k_n", truth.kN},
                                    {"mu_p300", truth.muP300},
                                    {"k_p", truth.kP}}) {
    const FitParameter& p = Named(result, name);
    EXPECT_TRUE(p.determined) << name;
    EXPECT_LT(std::abs(p.value - value), 3 * p.standardError)
        << name << " = " << p.value << " ± " << p.standardError;
  }
  EXPECT_NEAR(result.reducedChi2, 1, 0.4);
  // The mobility ratio at 300 K is derived with its error from the covariance.
  const auto b300 = std::find_if(result.derived.begin(), result.derived.end(),
                                 [](const DerivedValue& d) { return d.name == "b300"; });
  ASSERT_NE(b300, result.derived.end());
  EXPECT_LT(std::abs(b300->value - truth.muN300 / truth.muP300), 3 * b300->standardError);
  // Each row carries the conductivity measured and fitted.
  ASSERT_EQ(result.rows.size(), data.T.size());
  EXPECT_EQ(result.rows[7].conductivityData, data.conductivity[7]);
  EXPECT_NEAR(result.rows[7].conductivityModel / data.conductivity[7], 1, 0.05);
  // With the model's own mobility model (Ge's power laws of its materials file) the mobilities
  // are not fitted: the dopings come back from data made with them.
  FitRequest own;
  own.model = Germanium(3e15, 5e13);
  own.model.mobility = MobilityModel::Material;
  const CaugheyThomas& electrons = *own.model.material.electronMobility;
  const CaugheyThomas& holes = *own.model.material.holeMobility;
  own.data = JointCurve(Germanium(1e15, 2e14), {electrons.mu300, electrons.k, holes.mu300, holes.k},
                        0.01, 4);
  own.parameters = {"NA1", "ND1"};
  const FitResult byModel = FitModel(own);
  ASSERT_TRUE(byModel.Converged()) << FitStatusText(byModel);
  EXPECT_LT(std::abs(Named(byModel, "NA1").value - 1e15), 3 * Named(byModel, "NA1").standardError);
  own.parameters = {"NA1", "mu_n300"};
  EXPECT_THROW(FitModel(own), EInvalidModel);
  // b follows from the mobilities here; the mobilities need the conductivity.
  request.parameters = {"NA1", "b"};
  EXPECT_THROW(FitModel(request), EInvalidModel);
  request.data.conductivity.clear();
  request.data.conductivitySigma.clear();
  request.parameters = {"NA1", "mu_n300"};
  EXPECT_THROW(FitModel(request), EInvalidModel);
}

}  // namespace
