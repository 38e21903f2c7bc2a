/*
 * Supplies the repeatable pieces of work that the benchmark and instruction-count programs run,
 * with the inputs they run on. Each shared input sits in a function-local static, so the first
 * call builds it and later calls return the same object. The inputs feed one another: the start-up
 * inputs give a sweep, its rows give values, and those give the texts that the parsers read.
 * Prepare() goes first, to keep this building out of the measurement. Results go to
 * benchmark::DoNotOptimize, which keeps the compiler from dropping the work.
 */
#include "bench/workloads.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "carrier/fermi_level_kernel.h"
#include "carrier/gsl_error_handler.h"
#include "carrier/material_catalog.h"
#include "carrier/model_sweep.h"
#include "carrier/physical_constants.h"
#include "chart_data/plot_points.h"
#include "defects/defect_file.h"
#include "defects/defect_solver.h"
#include "fit/parameter_fit.h"
#include "number_texts/number_format.h"
#include "number_texts/number_parse.h"
#include "texts/input_texts.h"
#include "texts/table_calculation.h"

namespace workloads {

namespace {

const SweepInputs& StartUpInputs() {
  static const SweepInputs inputs = ReadSweepInputs(StartUpInputTexts(), ".");
  return inputs;
}

// The arguments of every exponential one sweep with the start-up inputs calls, in order.
const std::vector<double>& SweepExpArguments() {
  static const std::vector<double> arguments = [] {
    std::vector<double> recorded;
    const fermi_level::StatesFactors factors = fermi_level::ComputeStatesFactors();
    for (int r = 0; r < fermi_level::kTemperatureCount; ++r) {
      const double T = fermi_level::kFirstTemperature + fermi_level::kTemperatureStep * r;
      // Solve takes its exponential as a callable, so this one notes each argument and still
      // returns the value the solver needs to go on.
      fermi_level::Solve(T, StartUpInputs(), factors, [&](double x) {
        recorded.push_back(x);
        return BoundedExp(x, {});
      });
    }
    return recorded;
  }();
  return arguments;
}

struct FormattedValue {
  NumberPattern pattern;
  double value;
};

// The 400 values of one sweep with the pattern of their column.
const std::vector<FormattedValue>& SweepValues() {
  static const std::vector<FormattedValue> values = [] {
    std::vector<FormattedValue> collected;
    RunTemperatureSweep(StartUpInputs(),
                        [&](const SweepRow& row) {
                          // Four entries a row, in this order. SweepTexts keeps it, so entry 4r +
                          // 1 is row r's EF in both lists.
                          collected.push_back({NumberPattern::Whole, row.T});
                          collected.push_back({NumberPattern::FiveDecimals, row.EF});
                          collected.push_back({NumberPattern::Scientific, row.n});
                          collected.push_back({NumberPattern::Scientific, row.p});
                        },
                        {});
    return collected;
  }();
  return values;
}

const std::vector<std::string>& SweepTexts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> collected;
    for (const FormattedValue& v : SweepValues())
      collected.push_back(::FormatNumber(v.pattern, v.value, "."));
    return collected;
  }();
  return texts;
}

// Si with one donor and one acceptor over the fixed model's 100 temperatures.
CarrierModel SiliconModel(Statistics statistics) {
  CarrierModel model;
  model.material = *FindMaterial("Si-constant-masses");
  // Follows the material, since the default constants depend on it.
  model.constants = DefaultConstantsOf(model.material);
  model.statistics = statistics;
  model.donors = {{45, 1e16, 2}};
  model.acceptors = {{45, 1e10, 4}};
  return model;
}

const CarrierModel& CustomSilicon() {
  static const CarrierModel model = [] {
    CarrierModel custom = SiliconModel(Statistics::FermiDirac);
    // Drops everything the catalogue gave, so that the values below stand alone. The constants are
    // then set explicitly, because SiliconModel chose them for the catalogue's material.
    custom.material = Material{};
    custom.material.name = "custom";
    custom.material.Eg0 = 1.1695;
    custom.material.alpha = 4.73e-4;
    custom.material.beta = 636;
    custom.material.me = 1.08;
    custom.material.mh = 0.55;
    custom.constants = ConstantSet::Codata;
    custom.grid = SpacedGrid(GridKind::Inverse, 20, 1000, 1000);
    return custom;
  }();
  return model;
}

// One fit of 40 points (Si: gD = 2, 45 meV, 1e16 donors, 1e14 acceptors; 30 K to 400 K evenly
// in 1/T; 2 % noise) with three free parameters from a start off by 3x and 10 meV.
FitRequest FortyPointFit(Statistics statistics) {
  CarrierModel truth = SiliconModel(statistics);
  truth.donors = {{45, 1e16, 2}};
  truth.acceptors = {{45, 1e14, 4}};
  truth.grid = SpacedGrid(GridKind::Inverse, 30, 400, 40);
  FitRequest request;
  unsigned state = 12345;
  RunGeneralModelSweep(truth, [&](const ModelRow& row) {
    state = state * 1664525u + 1013904223u;  // a fixed sequence of noise
    request.data.T.push_back(row.T);
    // Unsigned arithmetic wraps, so for a 32-bit state the quotient by 2^32 lies in [0, 1). Less
    // 0.5 and times 3.4 it spreads evenly over [-1.7, 1.7), a standard deviation of 3.4/sqrt(12),
    // about 0.98; times 0.02 that is the 2 % noise, at most 3.4 %. From 12345 the first state is
    // 87628868, the quotient 0.0204 and the factor about 0.967.
    request.data.density.push_back(row.n * (1 + 0.02 * (state / 4294967296.0 - 0.5) * 3.4));
  });
  // The copy keeps the 40-point grid, which Sweep40 also runs on; the two level lists are then
  // replaced by the start values. The acceptor's 45 meV stays true, as it is not among the free
  // parameters.
  request.model = truth;
  request.model.donors = {{55, 3e16, 2}};
  request.model.acceptors = {{45, 3e14, 4}};
  request.parameters = {"dED1", "ND1", "NA1"};
  return request;
}

// The first call builds both requests, whichever is asked for, so one call in Prepare() is enough.
const FitRequest& FitOf(Statistics statistics) {
  static const FitRequest boltzmann = FortyPointFit(Statistics::Boltzmann);
  static const FitRequest fermiDirac = FortyPointFit(Statistics::FermiDirac);
  return statistics == Statistics::Boltzmann ? boltzmann : fermiDirac;
}

// 50 Hall coefficients of a p-type Ge (NA 1e15, ND 2e14, b = 2.1; Fermi-Dirac statistics) from
// 8 K to 420 K evenly in 1/T with 1 % noise, fitted from a start off by 3x, 4x and 1.4x.
const FitRequest& HallFit() {
  static const FitRequest request = [] {
    CarrierModel truth;
    truth.material = *FindMaterial("Ge");
    truth.constants = DefaultConstantsOf(truth.material);
    truth.statistics = Statistics::FermiDirac;
    truth.donors = {{12, 2e14, 2}};
    truth.acceptors = {{11, 1e15, 4}};
    truth.grid = SpacedGrid(GridKind::Inverse, 8, 420, 50);
    FitRequest fit;
    fit.data.quantity = MeasuredQuantity::HallCoefficient;
    const double charge = ConstantsOf(truth.constants).elementaryCharge;
    unsigned state = 12345;
    RunGeneralModelSweep(truth, [&](const ModelRow& row) {
      state = state * 1664525u + 1013904223u;  // a fixed sequence of noise
      fit.data.T.push_back(row.T);
      // The density list holds whatever data.quantity names, here Hall coefficients. The three
      // lists grow together, one entry a row.
      fit.data.density.push_back(HallCoefficient(row.n, row.p, 2.1, 1, charge) *
                                 (1 + 0.01 * (state / 4294967296.0 - 0.5) * 3.4));
      fit.data.sigma.push_back(0.01);
    });
    fit.model = truth;
    // Changed only after the data is made from truth. The energies and degeneracies keep their
    // true values.
    fit.model.donors[0].concentration = 5e13;
    fit.model.acceptors[0].concentration = 3e15;
    fit.hall.mobilityRatio.b0 = 1.5;
    fit.parameters = {"NA1", "ND1", "b"};
    return fit;
  }();
  return request;
}

// R_H and sigma of the same Ge with power-law mobilities, 20 K to 600 K: NA1, ND1 and the four
// mobility figures free.
const FitRequest& JointFit() {
  static const FitRequest request = [] {
    FitRequest fit = HallFit();
    // Without this the new points would be appended to the 50 copied from HallFit.
    fit.data = {};
    fit.data.quantity = MeasuredQuantity::HallCoefficient;
    // fit.model already holds HallFit's start values, so the true concentrations are put back in
    // this copy alone and the fit still starts off the mark.
    CarrierModel truth = fit.model;
    truth.donors[0].concentration = 2e14;
    truth.acceptors[0].concentration = 1e15;
    truth.grid = SpacedGrid(GridKind::Inverse, 20, 600, 50);
    const PowerLawMobilities mobilities{3900, 1.66, 1900, 2.33};
    const double charge = ConstantsOf(truth.constants).elementaryCharge;
    unsigned state = 54321;
    // Both quantities draw from this one state, the Hall coefficient first in each row, so
    // reordering the calls below changes the data.
    const auto noise = [&state] {
      state = state * 1664525u + 1013904223u;  // a fixed sequence of noise
      return 1 + 0.01 * (state / 4294967296.0 - 0.5) * 3.4;
    };
    RunGeneralModelSweep(truth, [&](const ModelRow& row) {
      // The ratio muN / muP changes with temperature here, where HallFit uses a constant 2.1.
      const double muN = mobilities.ElectronsAt(row.T), muP = mobilities.HolesAt(row.T);
      fit.data.T.push_back(row.T);
      fit.data.density.push_back(HallCoefficient(row.n, row.p, muN / muP, 1, charge) * noise());
      fit.data.sigma.push_back(0.01);
      fit.data.conductivity.push_back(Conductivity(row.n, row.p, muN, muP, charge) * noise());
    });
    fit.hall.mobilities = {1500, 1.2, 800, 1.5};
    fit.parameters = {"NA1", "ND1", "mu_n300", "k_n", "mu_p300", "k_p"};
    return fit;
  }();
  return request;
}

const std::vector<ModelRow>& PlotRows() {
  static const std::vector<ModelRow> rows = [] {
    // The rows come in rising T, so in falling 1000/T.
    std::vector<ModelRow> made(100000);
    for (std::size_t i = 0; i < made.size(); ++i) {
      // Computed from the index, so rounding does not build up; the last row is at 1 + 99999 *
      // 0.01 = 1000.99.
      made[i].T = 1 + static_cast<double>(i) * 0.01;
      made[i].n = made[i].p = made[i].T;
    }
    return made;
  }();
  return rows;
}

void SweepModel(const CarrierModel& model) {
  RunGeneralModelSweep(model, [](const ModelRow& row) { benchmark::DoNotOptimize(row); });
}

// py-sc-fermi's NaCl tutorial: two vacancies, the DFT density of states of 2,001 points.
const DefectSystem& NaclDefects() {
  // The path is fixed at build time, so the source tree must still be there when the program runs.
  static const DefectSystem system =
      ReadDefectFile(std::string(CARRIER_SOURCE_DIR) + "/tests/defects/data/nacl.yaml");
  return system;
}

}  // namespace

void DefectNacl() { benchmark::DoNotOptimize(SolveDefectSystem(NaclDefects(), 500)); }

void DefectScan1000() {
  // Temperatures 300 to 1299, one solve each.
  for (int i = 0; i < 1000; ++i) {
    benchmark::DoNotOptimize(SolveDefectSystem(NaclDefects(), 300 + i));
  }
}

// The GSL setting comes first so that it is in force while the inputs below are built. The models
// inside GeneralFermiDirac and GeneralBoltzmann are not made here but on the first run of each.
void Prepare() {
  UseGslWithoutAbort();
  NaclDefects();
  SweepExpArguments();
  SweepTexts();
  CustomSilicon();
  FitOf(Statistics::Boltzmann);
  HallFit();
  JointFit();
  PlotRows();
}

// Calls plain std::exp, not the BoundedExp used while recording, so the floor holds no cost of
// bounding.
void ExpFloor() {
  for (double x : SweepExpArguments()) benchmark::DoNotOptimize(std::exp(x));
}

void TemperatureSweep() {
  RunTemperatureSweep(StartUpInputs(), [](const SweepRow& row) { benchmark::DoNotOptimize(row); },
                      {});
}

void Calculate() {
  // Kept between runs, so later runs fill a table that already exists. Each run starts from the
  // input texts, where TemperatureSweep starts from inputs already read.
  static ResultsTable table;
  CalculateTable(StartUpInputTexts(), table, {}, ".");
  benchmark::DoNotOptimize(table);
}

void GeneralFermiDirac() {
  static const CarrierModel model = SiliconModel(Statistics::FermiDirac);
  SweepModel(model);
}

void GeneralBoltzmann() {
  static const CarrierModel model = SiliconModel(Statistics::Boltzmann);
  SweepModel(model);
}

void CustomFermiDirac1000() { SweepModel(CustomSilicon()); }

void Sweep40() { SweepModel(FitOf(Statistics::Boltzmann).model); }

// The request is const and shared, so each run repeats the same fit from the same start.
void FitBoltzmann40() { benchmark::DoNotOptimize(FitModel(FitOf(Statistics::Boltzmann))); }

void FitFermiDirac40() { benchmark::DoNotOptimize(FitModel(FitOf(Statistics::FermiDirac))); }

void FitHall50() { benchmark::DoNotOptimize(FitModel(HallFit())); }

void FitJoint50() { benchmark::DoNotOptimize(FitModel(JointFit())); }

void PlotPoints100000() { benchmark::DoNotOptimize(PlotPointsOf(PlotRows())); }

void FormatNumber() {
  for (const FormattedValue& v : SweepValues()) {
    benchmark::DoNotOptimize(::FormatNumber(v.pattern, v.value, "."));
  }
}

// Uses one pattern for all 400 values, where FormatNumber uses each column's own. The longest such
// text, as in -1.23456E+308, has 13 characters and fits the buffer easily.
void Snprintf() {
  char text[64];
  for (const FormattedValue& v : SweepValues()) {
    benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.5E", v.value));
    benchmark::DoNotOptimize(text);
  }
}

void ParseNumber() {
  for (const std::string& text : SweepTexts()) {
    // The leading :: reaches the global function; without it the name would find this workload,
    // which takes no arguments.
    benchmark::DoNotOptimize(::ParseNumber(text, "."));
  }
}

void Strtold() {
  for (const std::string& text : SweepTexts()) {
    // strtold takes its decimal point from the C locale, so these texts are read whole only while
    // that is ".".
    benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
  }
}

}  // namespace workloads
