#pragma once

#include <functional>
#include <span>
#include <vector>

#include "carrier/bounded_exp.h"
#include "carrier/carrier_model.h"
#include "carrier/root_finder.h"
#include "carrier/temperature_sweep.h"

// One temperature of a sweep over a model.
struct ModelRow {
  double T = 0;                 // K
  double EF = 0;                // eV, the Fermi level
  double n = 0;                 // cm^-3, electrons
  double p = 0;                 // cm^-3, holes
  double Eg = 0;                // eV, the gap at T
  double ni = 0;                // cm^-3, n = p of the undoped material at T, same statistics
  double Ei = 0;                // eV, the intrinsic level: where n = p, same statistics
  double niBoltzmann = 0;       // cm^-3, sqrt(Nc Nv) exp(-Eg / 2kT), as tables print it
  double Nc = 0, Nv = 0;        // cm^-3, the effective densities of states at T
  double ionizedDonors = 0;     // cm^-3, the sum of N+ over the donor species
  double ionizedAcceptors = 0;  // cm^-3, the sum of N- over the acceptor species
};

// The ionized fraction of one species at a row's temperature and Fermi level: N+ / N of donor
// `index` (in the model's order), or N- / N of acceptor `index`; 1 under complete ionization.
enum class SpeciesKind { Donor, Acceptor };
double IonizedFraction(const CarrierModel& model, const ModelRow& row, SpeciesKind kind,
                       std::size_t index);

using ModelRowSink = std::function<void(const ModelRow&)>;

// The general solver at one temperature: Newton's method, kept inside the bracket it finds, on
// the logarithm of Q- / Q+, which rises monotonically with EF, with its slope formed alongside
// (F_-1/2 / F_1/2 under Fermi-Dirac statistics); every density formed in logarithms so that
// nothing overflows or underflows to a wrong answer from 1 K to 5000 K. `guess` is where to look
// first (the Fermi level of the temperature before, say); the steps grow from there until the
// root is bracketed, wherever it lies, inside a band too, and the bracketing search (Brent) takes
// over where Newton's method does not converge. Reports nothing and raises no math error; a
// temperature where no root is found throws EInvalidModel naming it.
// `finder` is the root finder; tests hand in one that fails.
ModelRow SolveGeneralModel(double T, const CarrierModel& model, double guess,
                           RootFinder finder = FindRisingRootByNewton);

// The general model over its grid: validates it (EInvalidModel) and hands each row to `sink` in
// order of temperature.
void RunGeneralModelSweep(const CarrierModel& model, const ModelRowSink& sink,
                          RootFinder finder = FindRisingRootByNewton);

// The material at one temperature, whatever the dopants: the gap (eV) and ln Nc, ln Nv.
struct BandEdgesAt {
  double Eg, logNc, logNv;
};
// The model's material at each temperature of its grid: formed once for sweeps repeated on one
// material, constants and grid with other dopants (the evaluations of a fit). Validates the model
// first (EInvalidModel).
std::vector<BandEdgesAt> BandEdgesOf(const CarrierModel& model);

// RunGeneralModelSweep with the material formed already (`bands`, from BandEdgesOf of a model of
// the same material, constants and grid) and the densities alone: the rows' T, EF, n, p and Eg
// are those of RunGeneralModelSweep bit for bit, the other columns NaN.
// Only the dopants are validated: the material and the grid were, with the bands.
void RunDensitySweep(const CarrierModel& model, std::span<const BandEdgesAt> bands,
                     const ModelRowSink& sink);

// The fixed model over any grid: the bisection of SolveFermiLevel at each temperature, with its
// overflow reports and errors, and the further columns formed from its Fermi level. The grid of
// 10 K to 1000 K takes the side-by-side sweep, whose rows are the same bit for bit.
void RunFixedModelSweep(const SweepInputs& inputs, const TemperatureGrid& grid,
                        const ModelRowSink& sink, const OverflowReport& report);
