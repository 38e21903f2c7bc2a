#pragma once

#include <optional>
#include <string>
#include <vector>

// Point defects with several charge states, as first-principles calculations give them: each
// charge state q of a species has a formation energy at EF = VBM and a degeneracy g, and in the
// dilute limit a concentration N_sites g exp(-(E_f + q EF) / kT). Energies in eV from the valence
// band maximum; concentrations in cm^-3.

struct DefectChargeState {
  int charge = 0;
  double energy = 0;  // formation energy at EF = VBM [eV]
  double degeneracy = 1;
  // Its concentration whatever EF (frozen in) [cm^-3]; its energy is then not used.
  std::optional<double> fixedConcentration;
};

struct DefectSpecies {
  std::string name;
  double sites = 1;  // per cell
  std::vector<DefectChargeState> states;
  // The species' total, frozen in [cm^-3]: its free states share what its frozen ones leave, in
  // their proportions at EF.
  std::optional<double> fixedConcentration;
};

// The host's total density of states: energies [eV] from the VBM, ascending, and states per eV
// per cell (both spins).
struct DensityOfStates {
  std::vector<double> energy, states;
};

struct DefectSystem {
  double gap = 0;            // eV
  double temperature = 300;  // K, unless a grid is given
  double electrons = 0;      // in the cell the density of states was computed for
  double volume = 0;         // of that cell [Å^3]
  DensityOfStates dos;
  std::vector<DefectSpecies> species;
};

// What is wrong with a system, naming the field, or "": a gap, a volume or electrons not
// positive, a density of states that does not span the gap from below 0, a species without
// sites or states, a frozen state's concentration beyond its species' total.
std::string DefectSystemProblem(const DefectSystem& system);
