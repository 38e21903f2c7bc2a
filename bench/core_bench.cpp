// Speed of the calculation core, each beside the floor it is measured against:
//   BM_RunTemperatureSweep  vs BM_ExpFloor  (the sweep's 16,400 exponentials alone)
//   BM_Calculate            vs BM_RunTemperatureSweep
//   BM_FormatNumber         vs BM_Snprintf  ("%.5E" of the same values)
//   BM_ParseNumber          vs BM_Strtold   (the same texts)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "carrier/fermi_level_kernel.h"
#include "chart/plot_points.h"
#include "carrier/gsl_error_handler.h"
#include "carrier/model_sweep.h"
#include "fit/parameter_fit.h"
#include "results/decimal_separator.h"
#include "results/number_format.h"
#include "results/number_parse.h"
#include "table/table_calculation.h"

namespace {

// GSL's abort-on-error handler off, as every program's start-up does.
[[maybe_unused]] const bool kGslWithoutAbort = (UseGslWithoutAbort(), true);

// The machines this runs on are shared: with repetitions, the fastest one is the figure least
// disturbed by neighbours.
double Fastest(const std::vector<double>& times) {
  return *std::min_element(times.begin(), times.end());
}

const SweepInputs& StartUpInputs() {
  static const SweepInputs inputs = ReadSweepInputs(StartUpInputTexts(), GetDecimalSeparator());
  return inputs;
}

// The arguments of every exponential one sweep with the start-up inputs calls, in order.
const std::vector<double>& SweepExpArguments() {
  static const std::vector<double> arguments = [] {
    std::vector<double> recorded;
    const fermi_level::StatesFactors factors = fermi_level::ComputeStatesFactors();
    for (int r = 0; r < fermi_level::kTemperatureCount; ++r) {
      const double T = fermi_level::kFirstTemperature + fermi_level::kTemperatureStep * r;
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
      collected.push_back(FormatNumber(v.pattern, v.value, GetDecimalSeparator()));
    return collected;
  }();
  return texts;
}

void BM_ExpFloor(benchmark::State& state) {
  const std::vector<double>& arguments = SweepExpArguments();
  for (auto _ : state) {
    for (double x : arguments) benchmark::DoNotOptimize(std::exp(x));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(arguments.size()));
}
BENCHMARK(BM_ExpFloor)->ComputeStatistics("min", Fastest);

void BM_RunTemperatureSweep(benchmark::State& state) {
  for (auto _ : state) {
    RunTemperatureSweep(StartUpInputs(), [](const SweepRow& row) { benchmark::DoNotOptimize(row); },
                        {});
  }
}
BENCHMARK(BM_RunTemperatureSweep)->ComputeStatistics("min", Fastest);

// The general solver on Si with one donor and one acceptor over the same 100 temperatures.
CarrierModel SiliconModel(Statistics statistics) {
  CarrierModel model;
  model.material = *FindMaterial("Si");
  model.constants = DefaultConstantsOf(model.material);
  model.statistics = statistics;
  model.donors = {{45, 1e16, 2}};
  model.acceptors = {{45, 1e10, 4}};
  return model;
}

void BM_GeneralSweepFermiDirac(benchmark::State& state) {
  const CarrierModel model = SiliconModel(Statistics::FermiDirac);
  for (auto _ : state) {
    RunGeneralModelSweep(model, [](const ModelRow& row) { benchmark::DoNotOptimize(row); });
  }
}
BENCHMARK(BM_GeneralSweepFermiDirac)->ComputeStatistics("min", Fastest);

void BM_GeneralSweepBoltzmann(benchmark::State& state) {
  const CarrierModel model = SiliconModel(Statistics::Boltzmann);
  for (auto _ : state) {
    RunGeneralModelSweep(model, [](const ModelRow& row) { benchmark::DoNotOptimize(row); });
  }
}
BENCHMARK(BM_GeneralSweepBoltzmann)->ComputeStatistics("min", Fastest);

// A silicon given by its figures, Fermi-Dirac statistics, over 1,000 temperatures evenly spaced
// in 1/T from 20 K to 1000 K.
void BM_CustomFermiDirac1000(benchmark::State& state) {
  CarrierModel model = SiliconModel(Statistics::FermiDirac);
  model.material = {"custom", 1.1695, 4.73e-4, 636, 1.08, 0.55, 0, 0, "user"};
  model.constants = ConstantSet::Codata;
  model.grid = SpacedGrid(GridKind::Inverse, 20, 1000, 1000);
  for (auto _ : state) {
    RunGeneralModelSweep(model, [](const ModelRow& row) { benchmark::DoNotOptimize(row); });
  }
}
BENCHMARK(BM_CustomFermiDirac1000)->ComputeStatistics("min", Fastest);

// One fit of 40 points (Si: gD = 2, 45 meV, 1e16 donors, 1e14 acceptors; 30 K to 400 K evenly in
// 1/T; 2 % noise) with three free parameters from a start off by 3x and 10 meV.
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
    request.data.density.push_back(row.n * (1 + 0.02 * (state / 4294967296.0 - 0.5) * 3.4));
  });
  request.model = truth;
  request.model.donors = {{55, 3e16, 2}};
  request.model.acceptors = {{45, 3e14, 4}};
  request.parameters = {"dED1", "ND1", "NA1"};
  return request;
}

void BM_FitBoltzmann40(benchmark::State& state) {
  const FitRequest request = FortyPointFit(Statistics::Boltzmann);
  for (auto _ : state) benchmark::DoNotOptimize(FitModel(request));
}
BENCHMARK(BM_FitBoltzmann40)->ComputeStatistics("min", Fastest)->Unit(benchmark::kMillisecond);

void BM_FitFermiDirac40(benchmark::State& state) {
  const FitRequest request = FortyPointFit(Statistics::FermiDirac);
  for (auto _ : state) benchmark::DoNotOptimize(FitModel(request));
}
BENCHMARK(BM_FitFermiDirac40)->ComputeStatistics("min", Fastest)->Unit(benchmark::kMillisecond);

void BM_Calculate(benchmark::State& state) {
  ResultsTable table;
  const InputTexts texts = StartUpInputTexts();
  for (auto _ : state) {
    CalculateTable(texts, table, {}, GetDecimalSeparator());
    benchmark::DoNotOptimize(table);
  }
}
BENCHMARK(BM_Calculate)->ComputeStatistics("min", Fastest);

// A chart's points of 100,000 temperatures: the rows come in rising T, so in falling 1000/T.
void BM_PlotPoints100000(benchmark::State& state) {
  std::vector<ModelRow> rows(100000);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].T = 1 + static_cast<double>(i) * 0.01;
    rows[i].n = rows[i].p = rows[i].T;
  }
  for (auto _ : state) benchmark::DoNotOptimize(PlotPointsOf(rows));
}
BENCHMARK(BM_PlotPoints100000)->ComputeStatistics("min", Fastest)->Unit(benchmark::kMillisecond);

void BM_FormatNumber(benchmark::State& state) {
  for (auto _ : state) {
    for (const FormattedValue& v : SweepValues()) {
      benchmark::DoNotOptimize(FormatNumber(v.pattern, v.value, GetDecimalSeparator()));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(SweepValues().size()));
}
BENCHMARK(BM_FormatNumber)->ComputeStatistics("min", Fastest);

void BM_Snprintf(benchmark::State& state) {
  char text[64];
  for (auto _ : state) {
    for (const FormattedValue& v : SweepValues()) {
      benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.5E", v.value));
      benchmark::DoNotOptimize(text);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(SweepValues().size()));
}
BENCHMARK(BM_Snprintf)->ComputeStatistics("min", Fastest);

void BM_ParseNumber(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& text : SweepTexts())
      benchmark::DoNotOptimize(ParseNumber(text, GetDecimalSeparator()));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(SweepTexts().size()));
}
BENCHMARK(BM_ParseNumber)->ComputeStatistics("min", Fastest);

void BM_Strtold(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& text : SweepTexts()) {
      benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(SweepTexts().size()));
}
BENCHMARK(BM_Strtold)->ComputeStatistics("min", Fastest);

}  // namespace
