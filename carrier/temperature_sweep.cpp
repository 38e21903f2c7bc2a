#include "carrier/temperature_sweep.h"

#include "carrier/fermi_level_kernel.h"

namespace {

struct ReportingExp {
  const OverflowReport& report;
  double operator()(double x) const { return BoundedExp(x, report); }
};

}  // namespace

SweepRow SolveFermiLevel(double T, const SweepInputs& inputs, const OverflowReport& report) {
  return fermi_level::Solve(T, inputs, fermi_level::ComputeStatesFactors(), ReportingExp{report});
}

void RunTemperatureSweep(const SweepInputs& inputs, const SweepRowSink& sink,
                         const OverflowReport& report) {
  fermi_level::Sweep(inputs, sink, ReportingExp{report});
}
