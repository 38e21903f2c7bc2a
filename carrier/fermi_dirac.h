#pragma once

// The complete Fermi-Dirac integrals of order 1/2 and -1/2, normalised so that they tend to
// e^eta as eta falls: F_1/2(eta) = (2 / sqrt(pi)) int_0^inf sqrt(x) / (1 + e^(x - eta)) dx,
// F_-1/2 = dF_1/2 / deta. Each at the cost of at most one exponential: a Chebyshev series in
// e^eta below 0, in eta on intervals of width 2 up to 40, and Sommerfeld's expansion beyond
// (carrier/fermi_dirac_tables.h, written by scripts/fermi_dirac_tables.py with mpmath). Relative
// error within 2e-15 of GSL's and of mpmath's values from eta = -700 to 1e4 (tests).
double FermiDiracHalf(double eta);
double FermiDiracMinusHalf(double eta);

// ln F_1/2(eta), finite for every finite eta.
double LogFermiDiracHalf(double eta);

// ln F_1/2(eta) and its slope d ln F_1/2 / d eta = F_-1/2(eta) / F_1/2(eta) (1 where the
// statistics are Boltzmann's, 1.5 / eta deep in the band), for Newton's method on the Fermi level.
struct LogFermiDiracHalfSloped {
  double value;
  double slope;
};
LogFermiDiracHalfSloped LogFermiDiracHalfWithSlope(double eta);
