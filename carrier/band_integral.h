#pragma once

#include "carrier/carrier_model.h"

// The carriers of a band over its effective density of states, n / Nc, for a band that may be
// non-parabolic in Kane's form E (1 + alpha E) = hbar^2 k^2 / 2m: with beta = alpha kT and x the
// energy into the band in kT, the states go as sqrt(x (1 + beta x)) (1 + 2 beta x), and
//   n / Nc = (2 / sqrt(pi)) int_0^inf sqrt(x (1 + beta x)) (1 + 2 beta x) occ(x - eta) dx,
// occ being Fermi-Dirac's or Boltzmann's occupation. With beta = 0 it is F_1/2(eta) or e^eta.
// Computed by GSL's adaptive quadrature to a relative 1e-10.

// The density of states' shape at x kT into the band: sqrt(x (1 + beta x)) (1 + 2 beta x).
double KaneStates(double x, double beta);

// ln(n / Nc) and, with `slope`, its slope against eta, d ln(n / Nc) / d eta (else 1). Throws
// EInvalidModel when GSL cannot allocate its workspace or the quadrature does not converge.
struct LogBandCarriers {
  double value;
  double slope;
};
LogBandCarriers LogBandIntegral(Statistics statistics, double eta, double beta, bool slope);
