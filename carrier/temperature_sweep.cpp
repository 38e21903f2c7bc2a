/*
 * Solves the fixed model at one temperature or over its whole grid. The grid is first tried side
 * by side, through the fused or the plain quotient as the processor allows; if that attempt
 * returns false, every temperature is solved again one by one with the exponential that takes the
 * overflow report.
 */
#include "carrier/temperature_sweep.h"

#include "carrier/fermi_level_kernel.h"
#include "carrier/fused_quotient.h"

namespace {

using Temperatures = double[fermi_level::kTemperatureCount];
using Rows = SweepRow[fermi_level::kTemperatureCount];

bool SolvePlain(const Temperatures& T, const SweepInputs& inputs,
                const fermi_level::StatesFactors& factors, Rows& rows) {
  return fermi_level::SolveSideBySide(T, inputs, factors, rows, PlainQuotient{});
}

// Must be called only after ProcessorHasFma() has returned true.
CARRIER_FMA_TARGET bool SolveFused(const Temperatures& T, const SweepInputs& inputs,
                                   const fermi_level::StatesFactors& factors, Rows& rows) {
  return fermi_level::SolveSideBySide(T, inputs, factors, rows, FusedQuotient{});
}

// Holds the report by reference, so it must not outlive the call that received it.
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
  using namespace fermi_level;
  // All temperatures side by side: the longer each stage, the more the processor overlaps it.
  static const bool fused = ProcessorHasFma();
  const StatesFactors factors = ComputeStatesFactors();
  Temperatures T;
  // Formed from the index, not by repeated addition: r = 99 gives 10 + 10 * 99 = 1000.
  for (int r = 0; r < kTemperatureCount; ++r) T[r] = kFirstTemperature + kTemperatureStep * r;
  Rows rows;
  // The sink sees nothing until the attempt has succeeded, so falling back never delivers a row
  // twice.
  if (fused ? SolveFused(T, inputs, factors, rows) : SolvePlain(T, inputs, factors, rows)) {
    for (const SweepRow& row : rows) sink(row);
  } else {
    for (double t : T) sink(Solve(t, inputs, factors, ReportingExp{report}));
  }
}
