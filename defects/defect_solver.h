#pragma once

#include <vector>

#include "defects/defect_system.h"

// The self-consistent Fermi level of a defect system at one temperature, and what it gives.
struct DefectSolution {
  double T = 0;                                          // K
  double EF = 0;                                         // eV from the VBM
  double n = 0, p = 0;                                   // cm^-3
  std::vector<double> speciesTotals;                     // cm^-3, a species each
  std::vector<std::vector<double>> stateConcentrations;  // cm^-3, each species' states in order
};

// Solves p - n + sum q c_q = 0 for EF within the density of states' range. The carriers: the
// density of states, normalised so that it holds the cell's electrons up to mid-gap, times the
// Fermi-Dirac occupation, integrated by the trapezoidal rule (holes up to mid-gap, electrons
// from there), as py-sc-fermi integrates it. Throws EInvalidModel for a system
// DefectSystemProblem refuses, and for one with no neutral EF in that range, saying which way it
// leans.
DefectSolution SolveDefectSystem(const DefectSystem& system, double temperature);

// A thermodynamic transition level ε(q/q'): the Fermi level [eV] at which the species' lowest
// charge state changes from q to q' as EF rises.
struct TransitionLevel {
  int from = 0, to = 0;
  double EF = 0;
};

// The transition levels of a species' free charge states from EF = `low` to `high`, in rising
// order; none for a species with fewer than two free states.
std::vector<TransitionLevel> TransitionLevels(const DefectSpecies& species, double low,
                                              double high);

// A species' lowest formation energy against EF from `low` to `high` [eV]: the corners of the
// line (at `low`, at each transition level, at `high`); nothing for a species without a free
// state.
struct FormationLine {
  std::vector<double> EF, energy;
};
FormationLine LowestFormationEnergy(const DefectSpecies& species, double low, double high);

// The formation-energy diagram of a system at T: the gap, widened to the self-consistent Fermi
// level where it lies outside (a degenerate crystal), each species' lowest line across it (by
// name, in the system's order; a species without a line left out) and that level.
struct FormationDiagram {
  std::vector<std::pair<std::string, FormationLine>> lines;
  double low = 0, high = 0;  // eV
  double fermiLevel = 0;     // eV
  double temperature = 0;    // K
};
FormationDiagram FormationDiagramOf(const DefectSystem& system, double T);

// The system quenched from `annealing` K: each species' total frozen at what it is there (one
// frozen already keeps its own), its charge states and EF left to settle at the temperature it
// is solved at. Throws what SolveDefectSystem throws at `annealing`.
DefectSystem QuenchedFrom(const DefectSystem& system, double annealing);

// The system at `temperature` with the total of species `species` frozen at each of `totals`
// [cm^-3] in turn (a dopant's concentration scanned), a row each; the carriers, which hang on the
// DOS and the temperature alone, are made once. Throws what SolveDefectSystem throws.
std::vector<DefectSolution> ScanDefectSpecies(const DefectSystem& system, std::size_t species,
                                              const std::vector<double>& totals,
                                              double temperature);

// The concentrations [cm^-3] of each species' states at a given EF and T (frozen ones as given,
// the free ones of a frozen species scaled to its total).
std::vector<std::vector<double>> DefectStateConcentrations(const DefectSystem& system, double EF,
                                                           double temperature);
