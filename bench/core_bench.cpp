// Speed of the calculation core, each beside the floor it is measured against:
//   BM_RunTemperatureSweep  vs BM_ExpFloor  (the sweep's 16,400 exponentials alone)
//   BM_Calculate            vs BM_RunTemperatureSweep
//   BM_FormatNumber         vs BM_Snprintf  ("%.5E" of the same values)
//   BM_ParseNumber          vs BM_Strtold   (the same texts)
//   BM_ReadMaterialsFile/N  N materials in one file (up to 64,000, 3.5 MB): linear in N, the
//                           complexity it reports
// The work itself is in workloads.cpp, which instruction_counts also runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench/workloads.h"
#include "carrier/material_catalog.h"

namespace {

// The machines this runs on are shared: with repetitions, the fastest one is the figure least
// disturbed by neighbours.
double Fastest(const std::vector<double>& times) {
  return *std::min_element(times.begin(), times.end());
}

// Each benchmark prepares the inputs first (once; later calls find them made), outside the
// timed loop and after every static object of the libraries is constructed.
template <void (*Work)()>
void Run(benchmark::State& state) {
  workloads::Prepare();
  for (auto _ : state) Work();
}

#define CARRIER_BENCHMARK(name, work) \
  BENCHMARK(Run<work>)->Name(name)->ComputeStatistics("min", Fastest)

CARRIER_BENCHMARK("BM_ExpFloor", workloads::ExpFloor);
CARRIER_BENCHMARK("BM_RunTemperatureSweep", workloads::TemperatureSweep);
CARRIER_BENCHMARK("BM_GeneralSweepFermiDirac", workloads::GeneralFermiDirac);
CARRIER_BENCHMARK("BM_GeneralSweepBoltzmann", workloads::GeneralBoltzmann);
CARRIER_BENCHMARK("BM_CustomFermiDirac1000", workloads::CustomFermiDirac1000);
CARRIER_BENCHMARK("BM_Sweep40", workloads::Sweep40);
CARRIER_BENCHMARK("BM_DefectNacl", workloads::DefectNacl);
CARRIER_BENCHMARK("BM_DefectScan1000", workloads::DefectScan1000)->Unit(benchmark::kMillisecond);
CARRIER_BENCHMARK("BM_FitBoltzmann40", workloads::FitBoltzmann40)->Unit(benchmark::kMillisecond);
CARRIER_BENCHMARK("BM_FitFermiDirac40", workloads::FitFermiDirac40)->Unit(benchmark::kMillisecond);
CARRIER_BENCHMARK("BM_FitHall50", workloads::FitHall50)->Unit(benchmark::kMillisecond);
CARRIER_BENCHMARK("BM_FitJoint50", workloads::FitJoint50)->Unit(benchmark::kMillisecond);
CARRIER_BENCHMARK("BM_Calculate", workloads::Calculate);
CARRIER_BENCHMARK("BM_PlotPoints100000", workloads::PlotPoints100000)
    ->Unit(benchmark::kMillisecond);
CARRIER_BENCHMARK("BM_FormatNumber", workloads::FormatNumber);
CARRIER_BENCHMARK("BM_Snprintf", workloads::Snprintf);
CARRIER_BENCHMARK("BM_ParseNumber", workloads::ParseNumber);
CARRIER_BENCHMARK("BM_Strtold", workloads::Strtold);

// A collection of N materials of distinct names in one file, read into the catalogue.
void ReadMaterialsFile(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  const std::string path = "/tmp/carrier_bench_materials_" + std::to_string(count) + ".toml";
  {
    std::ofstream file(path);
    for (int i = 0; i < count; ++i) {
      file << "[[materials]]\nname = \"m" << i << "\"\nEg0 = 1.1\nme = 0.3\nmh = 0.5\n";
    }
  }
  for (auto _ : state) benchmark::DoNotOptimize(LoadMaterialCatalog({path}).materials.size());
  std::remove(path.c_str());
  state.SetComplexityN(count);
}
BENCHMARK(ReadMaterialsFile)
    ->Name("BM_ReadMaterialsFile")
    ->RangeMultiplier(4)
    ->Range(1000, 64000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
