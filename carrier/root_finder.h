#pragma once

#include <gsl/gsl_math.h>

// A root of a function that rises monotonically from below zero to above it, such as ln(Q- / Q+)
// against the Fermi level: the bracket is looked for first within `halfWidth` of `guess` and
// widened towards the root, doubling each time; then GSL's Brent solver narrows it to the
// tolerances. `converged` is false when no bracket was found (the function never changed sign,
// or gave NaN) or the iterations ran out: then `root` is no answer.
struct RootResult {
  double root = 0;
  bool bracketed = false;
  bool converged = false;
  int iterations = 0;
};

inline constexpr int kMostRootIterations = 200;
// The root is found to this width (eV, and relative to |EF|): far inside the 1e-10 eV asked.
inline constexpr double kRootAbsoluteTolerance = 1e-13;

RootResult FindRisingRoot(const gsl_function& function, double guess, double halfWidth,
                          int mostIterations = kMostRootIterations,
                          double absoluteTolerance = kRootAbsoluteTolerance);

// A root finder of that form: FindRisingRoot itself, or a stand-in that tests hand to the solver.
using RootFinder = RootResult (*)(const gsl_function& function, double guess, double halfWidth,
                                  int mostIterations, double absoluteTolerance);

// The same for any callable double(double).
template <class Function>
RootResult FindRisingRoot(const Function& function, double guess, double halfWidth,
                          int mostIterations = kMostRootIterations,
                          double absoluteTolerance = kRootAbsoluteTolerance,
                          RootFinder finder = FindRisingRoot) {
  const gsl_function wrapped{
      [](double x, void* f) { return (*static_cast<const Function*>(f))(x); },
      const_cast<Function*>(&function)};
  return finder(wrapped, guess, halfWidth, mostIterations, absoluteTolerance);
}
