#pragma once

#include <vector>

#include "carrier/carrier_model.h"

// The carriers' distributions in energy at one temperature and Fermi level: the electrons
// g_c(E) f(E) above Ec and the holes g_v(E) (1 - f(E)) below Ev, for parabolic bands whose
// densities of states give the model's Nc and Nv: g_c(E) = Nc (2 / sqrt(pi)) sqrt((E - Ec) / kT)
// / kT, and f the model's occupation (Fermi-Dirac, or exp(-(E - EF) / kT) under Boltzmann
// statistics, the one the model's n uses). Energies in eV above Ev, densities in cm^-3 eV^-1.
struct EnergyDistribution {
  double T = 0, EF = 0, Ec = 0, kT = 0;
  std::vector<double> electronEnergy, electrons;  // from Ec upward
  std::vector<double> holeEnergy, holes;          // from Ev (0) downward
  double n = 0, p = 0;  // the two integrals, by quadrature over the whole band
};

// The distributions at T and EF, each band drawn by `points` energies out to where the carriers
// thin out (20 kT past the band edge, or past EF in a degenerate band). The integrals come from
// GSL's adaptive quadrature (QAGS up to the Fermi level, QAGIU beyond), not from these points.
EnergyDistribution DistributionAt(const CarrierModel& model, double T, double EF, int points = 200);
