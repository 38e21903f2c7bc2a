#pragma once

#include "transport/dopant.h"
#include "transport/mobility.h"

// Klaassen's unified mobility model of silicon, D. B. M. Klaassen, Solid-State Electron. 35,
// 953 and 961 (1992), in its published form (the variant named "klaassen"): lattice scattering
// mu_max (300/T)^theta and, by Matthiessen's rule, the scattering by donors, acceptors and the
// other carriers, majority and minority alike, with the clustering of dopants at ultra-high
// densities, the screening of Brooks and Herring and of Conwell and Weisskopf (their P), the
// minority impurity scattering G(P) and the electron-hole scattering F(P), with the parameters of
// part I's Table 2 and part II. Differences from device simulators' variants: r5 = -0.01552 as
// published (Sentaurus takes -0.8552), the scattering densities with the clustered N_D and N_A (as
// in part I, eq. 18), and G(P) held at its minimum below the P where it has one (the published
// G(P) rises again there towards small P, outside the fitted range).
struct KlaassenState {
  double T = 300;                     // K
  double ND = 0, NA = 0;              // cm^-3, donors and acceptors
  double n = 0, p = 0;                // cm^-3, the carriers
  Dopant donor = Dopant::Phosphorus;  // phosphorus or arsenic; the acceptors are boron
};
double KlaassenMobility(Carrier carrier, const KlaassenState& state);
