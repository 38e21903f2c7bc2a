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

RootResult FindRisingRoot(const gsl_function& function, double guess, double halfWidth,
                          int mostIterations = kMostRootIterations);

// The same for any callable double(double).
template <class Function>
RootResult FindRisingRoot(const Function& function, double guess, double halfWidth,
                          int mostIterations = kMostRootIterations) {
  const gsl_function wrapped{
      [](double x, void* f) { return (*static_cast<const Function*>(f))(x); },
      const_cast<Function*>(&function)};
  return FindRisingRoot(wrapped, guess, halfWidth, mostIterations);
}
