#pragma once

#include "carrier/carrier_model.h"
#include "carrier/sweep_types.h"

// The fixed model's inputs: its donor and acceptor levels above the valence-band edge, formed
// from the ionization energies [meV] in extended precision before they are narrowed to doubles
// (EOverflow beyond the double range).
double DonorLevelOf(long double dED1);
double AcceptorLevelOf(long double dEA1);

// The inputs of a model held as numbers (its first donor and acceptor), the levels formed as
// above: a text that is exactly the number gives the same inputs.
SweepInputs SweepInputsOf(const CarrierModel& model);

// The fixed model's species in the general model's terms, for the summary and the outputs.
CarrierModel FixedModelOf(const SweepInputs& inputs);
