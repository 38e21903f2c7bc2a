#pragma once

#include <functional>

#include "carrier/bounded_exp.h"

// Energies in eV upward from the valence-band edge, densities in cm^-3, temperatures in K.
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

// The Fermi level at temperature T where the material is neutral, by bisection over the gap,
// with the electron and hole densities at that level. Throws EOverflow when a level lies so
// far outside the gap that an exponential's argument exceeds the largest double.
SweepRow SolveFermiLevel(double T, const SweepInputs& inputs, const OverflowReport& report);

// Solves at T = 10, 20, ..., 1000 K and hands each row to `sink` before the next temperature is
// begun. Keeps no state between calls.
void RunTemperatureSweep(const SweepInputs& inputs, const SweepRowSink& sink,
                         const OverflowReport& report);
