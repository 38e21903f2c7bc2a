#pragma once

// ln F_1/2(eta), the complete Fermi-Dirac integral of order 1/2 normalised so that F_1/2(eta)
// tends to e^eta as eta falls: F_1/2(eta) = (2 / sqrt(pi)) int_0^inf sqrt(x) / (1 + e^(x - eta))
// dx. From GSL (gsl_sf_fermi_dirac_half_e) where its value is a double; in the logarithm the result
// is finite for every finite eta. GSL's abort-on-error handler must be off (UseGslWithoutAbort).
double LogFermiDiracHalf(double eta);

// ln F_1/2(eta) and its slope d ln F_1/2 / d eta = F_-1/2(eta) / F_1/2(eta) (1 where the
// statistics are Boltzmann's, 1.5 / eta deep in the band), for Newton's method on the Fermi level.
struct LogFermiDiracHalfSloped {
  double value;
  double slope;
};
LogFermiDiracHalfSloped LogFermiDiracHalfWithSlope(double eta);
