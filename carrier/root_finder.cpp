#include "carrier/root_finder.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_roots.h>

#include <cmath>
#include <limits>
#include <memory>

#include "base/exceptions.h"

namespace {

constexpr double kRelativeTolerance = 4 * std::numeric_limits<double>::epsilon();
// Doublings of the bracket: from a kT-sized start they pass the double range.
constexpr int kMostWidenings = 2100;

struct SolverDeleter {
  void operator()(gsl_root_fsolver* solver) const { gsl_root_fsolver_free(solver); }
};

gsl_root_fsolver& Solver() {
  static thread_local std::unique_ptr<gsl_root_fsolver, SolverDeleter> solver(
      gsl_root_fsolver_alloc(gsl_root_fsolver_brent));
  if (solver == nullptr) throw EInvalidModel("求根法の作業領域を確保できません");
  return *solver;
}

double Call(const gsl_function& function, double x) {
  return function.function(x, function.params);
}

}  // namespace

RootResult FindRisingRoot(const gsl_function& function, double guess, double halfWidth,
                          int mostIterations, double absoluteTolerance) {
  double lo = guess - halfWidth, hi = guess + halfWidth;
  double fLo = Call(function, lo), fHi = Call(function, hi);
  // Widen towards the side the root lies on, doubling the step each time.
  for (int i = 0; fLo > 0 && i < kMostWidenings; ++i, halfWidth *= 2) {
    hi = lo;
    fHi = fLo;
    lo -= halfWidth;
    fLo = Call(function, lo);
  }
  for (int i = 0; fHi < 0 && i < kMostWidenings; ++i, halfWidth *= 2) {
    lo = hi;
    fLo = fHi;
    hi += halfWidth;
    fHi = Call(function, hi);
  }
  RootResult result;
  if (fLo == 0 || fHi == 0) {
    result.root = fLo == 0 ? lo : hi;
    result.bracketed = result.converged = true;
    return result;
  }
  if (!(fLo < 0 && fHi > 0) || !std::isfinite(lo) || !std::isfinite(hi)) return result;
  result.bracketed = true;

  gsl_root_fsolver& solver = Solver();
  if (gsl_root_fsolver_set(&solver, const_cast<gsl_function*>(&function), lo, hi) != GSL_SUCCESS) {
    return result;
  }
  for (result.iterations = 1; result.iterations <= mostIterations; ++result.iterations) {
    if (gsl_root_fsolver_iterate(&solver) != GSL_SUCCESS) return result;
    result.root = gsl_root_fsolver_root(&solver);
    lo = gsl_root_fsolver_x_lower(&solver);
    hi = gsl_root_fsolver_x_upper(&solver);
    if (gsl_root_test_interval(lo, hi, absoluteTolerance, kRelativeTolerance) == GSL_SUCCESS) {
      result.converged = true;
      return result;
    }
  }
  result.iterations = mostIterations;
  return result;
}
