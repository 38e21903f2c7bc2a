/*
 * Looks for the zero of a rising function by Newton steps first, recording in lo and hi where the
 * value was seen below and above zero. If that ends without convergence, the search starts again
 * from the original guess with a widening bracket handed to GSL's Brent solver. Failure to find a
 * root comes back in the result's flags, while failure to allocate the GSL solver throws.
 */
#include "carrier/root_finder.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_roots.h>

#include <cmath>
#include <limits>
#include <memory>

#include "base/exceptions.h"
#include "carrier/carrier_messages.h"

namespace {

// About 8.9e-16, so with the default absolute tolerance of 1e-13 it matters only for roots beyond
// about 112 in magnitude.
constexpr double kRelativeTolerance = 4 * std::numeric_limits<double>::epsilon();
// Doublings of the bracket: from a kT-sized start they pass the double range.
constexpr int kMostWidenings = 2100;

struct SolverDeleter {
  void operator()(gsl_root_fsolver* solver) const { gsl_root_fsolver_free(solver); }
};

// One solver per thread, allocated on first use and set anew for each search. The function being
// solved must not itself start a Brent search on the same thread, as that would overwrite the
// state in use.
gsl_root_fsolver& Solver() {
  static thread_local std::unique_ptr<gsl_root_fsolver, SolverDeleter> solver(
      gsl_root_fsolver_alloc(gsl_root_fsolver_brent));
  if (solver == nullptr) throw EInvalidModel(Say(kNoRootWorkspace));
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
    // The old lower end is known to lie above the root, so it becomes the upper end. With guess 0
    // and half width 1 the probes run -1, -2, -4, -8.
    hi = lo;
    fHi = fLo;
    lo -= halfWidth;
    fLo = Call(function, lo);
  }
  // Does not run if the loop above did, since fHi is then a positive value.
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
  // Written as a negation so that NaN at either end also counts as no bracket.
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
  // The loop leaves the counter one past the limit.
  result.iterations = mostIterations;
  return result;
}

RootResult FindRisingRootByNewton(const SlopedFunction& function, double guess, double halfWidth,
                                  int mostIterations, double absoluteTolerance) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  double lo = -kInfinity, hi = kInfinity;  // where the function was below and above zero
  double x = guess, limit = halfWidth;
  int lastDirection = 0;
  RootResult result;
  for (int i = 0; i < mostIterations && std::isfinite(x); ++i) {
    const Sloped f = function(x);
    if (std::isnan(f.value)) break;
    if (f.value == 0) {
      result.root = x;
      result.bracketed = result.converged = true;
      result.iterations = i + 1;
      return result;
    }
    (f.value < 0 ? lo : hi) = x;
    const int direction = f.value < 0 ? 1 : -1;
    // Without a finite positive slope only the sign of the value is used, giving a full step
    // towards the root.
    double step = f.slope > 0 && std::isfinite(f.slope) ? -f.value / f.slope : direction * limit;
    if (std::abs(step) <= absoluteTolerance + kRelativeTolerance * std::abs(x)) {
      // Newton's step is within the tolerances: the root is closer still.
      result.root = x + step;
      result.bracketed = result.converged = true;
      result.iterations = i + 1;
      return result;
    }
    if (!(std::abs(step) <= limit)) {
      // Limited, and the limit doubles while the search runs one way, towards the root.
      step = direction * limit;
      // With half width 1, capped steps one way are 1, 1, 2, 4, reaching guess + 1, 2, 4, 8.
      if (direction == lastDirection) limit *= 2;
    }
    lastDirection = direction;
    double next = x + step;
    if (std::isfinite(lo) && std::isfinite(hi)) {
      // A step that leaves the bracket, or lands on its end, is replaced by bisection, so the
      // bracket keeps shrinking.
      if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
      if (hi - lo <= absoluteTolerance + kRelativeTolerance * std::abs(next)) {
        result.root = next;
        result.bracketed = result.converged = true;
        result.iterations = i + 1;
        return result;
      }
    }
    x = next;
  }
  // The bracketing search takes over.
  const gsl_function values{
      [](double at, void* f) { return (*static_cast<const SlopedFunction*>(f))(at).value; },
      const_cast<SlopedFunction*>(&function)};
  // Newton's bracket is dropped, and the iterations reported are those of this search alone.
  return FindRisingRoot(values, guess, halfWidth, mostIterations, absoluteTolerance);
}
