#pragma once

// The fixed model's types and constants: what a sweep takes and yields, and the figures of its
// physics. Energies in eV upward from the valence-band edge, densities in cm^-3, temperatures in K.

#include <cmath>
#include <functional>

#include "base/extended_float.h"

struct SweepInputs {
  double ND1 = 0;  // donor concentration
  double NA1 = 0;  // acceptor concentration
  double ED = 0;   // donor level: 1.12 - 0.001 * dED1[meV]
  double EA = 0;   // acceptor level: 0.001 * dEA1[meV]
};

struct SweepRow {
  double T = 0;   // temperature
  double EF = 0;  // Fermi level
  double n = 0;   // electron density
  double p = 0;   // hole density
};

using SweepRowSink = std::function<void(const SweepRow&)>;

namespace fermi_level {

inline constexpr double kGap = 1.12;                // eV, conduction-band edge
inline constexpr long double kGapExtended = kExtended1_12;  // the same, as the input levels are formed
inline constexpr double kValenceBandEdge = 0.0;     // eV
inline constexpr double kBoltzmann = 1.38e-23 / 1.602e-19;  // eV/K, as the double quotient gives it
static_assert(kBoltzmann == 8.614232209737829e-05);
inline constexpr double kStatesPrefactor = 4.82e15;  // cm^-3 K^-1.5
inline constexpr double kElectronMassRatio = 0.33;
inline constexpr double kHoleMassRatio = 0.55;
inline constexpr double kPowerOfStates = 1.5;
inline constexpr double kTolerance = 1e-12;        // eV
inline constexpr double kFirstTemperature = 10.0;  // K
inline constexpr double kTemperatureStep = 10.0;   // K
inline constexpr int kTemperatureCount = 100;      // 10 K to 1000 K
// Side by side, arguments below this are left to the one-by-one path (see SolveSideBySide).
inline constexpr double kLowestTrustedArgument = -1e300;

// C * m^1.5 for electrons and holes: independent of T, so formed once per sweep.
struct StatesFactors {
  double conduction;
  double valence;
};

inline StatesFactors ComputeStatesFactors() {
  return {kStatesPrefactor * std::pow(kElectronMassRatio, kPowerOfStates),
          kStatesPrefactor * std::pow(kHoleMassRatio, kPowerOfStates)};
}

}  // namespace fermi_level
