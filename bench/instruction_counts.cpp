// The instructions each core workload runs, counted by callgrind: each workload is run once to
// warm up, then its `runs` times with collection on, between a zeroing and a dump of callgrind's
// counters named after it.
//   valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file=DIR/out
//     build/bench/instruction_counts
// prints "NAME RUNS" for each; each dump (DIR/out.N) holds the counts of those runs. Outside
// valgrind the requests do nothing. bench/run.sh reads the dumps into instructions per run.
#include <valgrind/callgrind.h>

#include <cstdio>

#include "bench/workloads.h"

namespace {

struct Workload {
  const char* name;
  void (*work)();
  int runs;
};

constexpr Workload kWorkloads[] = {
    {"BM_ExpFloor", workloads::ExpFloor, 20},
    {"BM_RunTemperatureSweep", workloads::TemperatureSweep, 20},
    {"BM_Calculate", workloads::Calculate, 20},
    {"BM_GeneralSweepFermiDirac", workloads::GeneralFermiDirac, 20},
    {"BM_GeneralSweepBoltzmann", workloads::GeneralBoltzmann, 20},
    {"BM_CustomFermiDirac1000", workloads::CustomFermiDirac1000, 3},
    {"BM_Sweep40", workloads::Sweep40, 20},
    {"BM_FitBoltzmann40", workloads::FitBoltzmann40, 3},
    {"BM_FitFermiDirac40", workloads::FitFermiDirac40, 3},
    {"BM_FitHall50", workloads::FitHall50, 2},
    {"BM_FormatNumber", workloads::FormatNumber, 20},
    {"BM_Snprintf", workloads::Snprintf, 20},
    {"BM_ParseNumber", workloads::ParseNumber, 20},
    {"BM_Strtold", workloads::Strtold, 20},
};

}  // namespace

int main() {
  workloads::Prepare();
  for (const Workload& w : kWorkloads) {
    w.work();
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < w.runs; ++i) w.work();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(w.name);
    std::printf("%s %d\n", w.name, w.runs);
  }
  return 0;
}
