#include "carrier/fermi_dirac.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_sf_fermi_dirac.h>

#include <cmath>
#include <numbers>

namespace {

// Below this, F_1/2(eta) = e^eta (1 - e^eta / 2^1.5 + ...), and the correction (below 1e-21)
// is lost in the double: ln F_1/2 = eta. GSL itself reports underflow near eta = -708.
constexpr double kBoltzmannLimit = -50;
// Above this, the Sommerfeld expansion F_1/2 = (4 / (3 sqrt(pi))) eta^1.5 (1 + pi^2 / (8 eta^2)
// + ...) has its correction far below the double's precision, and GSL's value would overflow
// near eta = 1e205.
constexpr double kDegenerateLimit = 1e100;

}  // namespace

double LogFermiDiracHalf(double eta) {
  if (eta < kBoltzmannLimit) return eta;
  if (eta > kDegenerateLimit) {
    return std::log(4.0 / (3.0 * std::sqrt(std::numbers::pi))) + 1.5 * std::log(eta);
  }
  gsl_sf_result result;
  if (gsl_sf_fermi_dirac_half_e(eta, &result) != GSL_SUCCESS || !(result.val > 0)) {
    // Not met between the two limits; the nearer limit's form is the best answer left.
    return eta < 0 ? eta
                   : std::log(4.0 / (3.0 * std::sqrt(std::numbers::pi))) + 1.5 * std::log(eta);
  }
  return std::log(result.val);
}

LogFermiDiracHalfSloped LogFermiDiracHalfWithSlope(double eta) {
  // F_-1/2 = e^eta (1 - e^eta / 2^0.5 + ...): against F_1/2 the ratio differs from 1 by about
  // 0.35 e^eta, lost in the double below the Boltzmann limit.
  if (eta < kBoltzmannLimit) return {eta, 1};
  if (eta > kDegenerateLimit) return {LogFermiDiracHalf(eta), 1.5 / eta};
  gsl_sf_result half, minusHalf;
  if (gsl_sf_fermi_dirac_half_e(eta, &half) != GSL_SUCCESS || !(half.val > 0) ||
      gsl_sf_fermi_dirac_mhalf_e(eta, &minusHalf) != GSL_SUCCESS || !(minusHalf.val > 0)) {
    return {LogFermiDiracHalf(eta), eta < 0 ? 1 : 1.5 / eta};
  }
  return {std::log(half.val), minusHalf.val / half.val};
}
