#pragma once

#include <functional>

#include "carrier/bounded_exp.h"
#include "carrier/sweep_types.h"

// The Fermi level at temperature T where the material is neutral, by bisection over the gap,
// with the electron and hole densities at that level. Throws EOverflow when a level lies so
// far outside the gap that an exponential's argument exceeds the largest double.
SweepRow SolveFermiLevel(double T, const SweepInputs& inputs, const OverflowReport& report);

// Solves at T = 10, 20, ..., 1000 K and hands each row to `sink` before the next temperature is
// begun. Keeps no state between calls.
void RunTemperatureSweep(const SweepInputs& inputs, const SweepRowSink& sink,
                         const OverflowReport& report);
