#pragma once

// The bisection itself, generic over the exponential so that benchmarks and tests can watch
// every call it makes. Production code calls it through SolveFermiLevel.

#include <cmath>

#include "base/checked_float.h"
#include "carrier/temperature_sweep.h"

namespace fermi_level {

inline constexpr double kGap = 1.12;                  // eV, conduction-band edge
inline constexpr double kValenceBandEdge = 0.0;       // eV
inline constexpr double kBoltzmann = 1.38e-23 / 1.602e-19;  // eV/K, as the double quotient gives it
static_assert(kBoltzmann == 8.614232209737829e-05);
inline constexpr double kStatesPrefactor = 4.82e15;   // cm^-3 K^-1.5
inline constexpr double kElectronMassRatio = 0.33;
inline constexpr double kHoleMassRatio = 0.55;
inline constexpr double kPowerOfStates = 1.5;
inline constexpr double kTolerance = 1e-12;           // eV
inline constexpr double kFirstTemperature = 10.0;
inline constexpr double kTemperatureStep = 10.0;
inline constexpr double kLastTemperature = 1000.0;

// C * m^1.5 for electrons and holes: independent of T, so formed once per sweep.
struct StatesFactors {
  double conduction;
  double valence;
};

inline StatesFactors ComputeStatesFactors() {
  return {kStatesPrefactor * std::pow(kElectronMassRatio, kPowerOfStates),
          kStatesPrefactor * std::pow(kHoleMassRatio, kPowerOfStates)};
}

// `exponential(x)` is called four times a pass, in the order n, p, acceptors, donors.
template <class Exponential>
SweepRow Solve(double T, const SweepInputs& in, const StatesFactors& factors,
               Exponential&& exponential) {
  const double kT = kBoltzmann * T;
  const double powerOfT = std::pow(T, kPowerOfStates);
  const double Nc = factors.conduction * powerOfT;
  const double Nv = factors.valence * powerOfT;
  double lo = kValenceBandEdge;
  double hi = kGap;
  SweepRow row{T, 0, 0, 0};
  do {
    const double EF = (hi + lo) * 0.5;
    const double n = Nc * exponential(CheckedResult(-(kGap - EF) / kT));
    const double p = Nv * exponential(CheckedResult(-(EF - kValenceBandEdge) / kT));
    const double ionizedAcceptors =
        (1.0 / (1.0 + exponential(CheckedResult((in.EA - EF) / kT)))) * in.NA1;
    const double ionizedDonors =
        (1.0 / (1.0 + exponential(CheckedResult(-(in.ED - EF) / kT)))) * in.ND1;
    const double negativeCharge = n + ionizedAcceptors;
    const double positiveCharge = p + ionizedDonors;
    // The neutral point lies at or below EF when the negative charge already outweighs.
    // Written as two selections: the outcome is close to random from pass to pass, so a branch
    // would be mispredicted about every other time.
    const bool atOrBelow = negativeCharge >= positiveCharge;
    hi = atOrBelow ? EF : hi;
    lo = atOrBelow ? lo : EF;
    row.EF = EF;
    row.n = n;
    row.p = p;
  } while (hi - lo >= kTolerance);
  return row;
}

template <class Exponential>
void Sweep(const SweepInputs& inputs, const SweepRowSink& sink, Exponential&& exponential) {
  const StatesFactors factors = ComputeStatesFactors();
  for (double T = kFirstTemperature; T <= kLastTemperature; T += kTemperatureStep) {
    sink(Solve(T, inputs, factors, exponential));
  }
}

}  // namespace fermi_level
