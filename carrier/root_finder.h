#pragma once

#include <gsl/gsl_math.h>

#include <type_traits>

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

// A function's value with its slope at the same point.
struct Sloped {
  double value;
  double slope;
};

// A rising function that also gives its slope: `call(x, context)`.
struct SlopedFunction {
  Sloped (*call)(double x, const void* context);
  const void* context;

  Sloped operator()(double x) const { return call(x, context); }
};

// The same root by Newton's method, which needs a few evaluations where the bracketing search
// needs a dozen: steps of at most `halfWidth` until the root is bracketed (the limit doubling
// while the steps run one way, as the bracket does above), each step kept inside the bracket
// found so far (else a bisection), until a step is below the tolerances. Where that does not
// converge within the iterations, FindRisingRoot takes over from the guess.
RootResult FindRisingRootByNewton(const SlopedFunction& function, double guess, double halfWidth,
                                  int mostIterations = kMostRootIterations,
                                  double absoluteTolerance = kRootAbsoluteTolerance);

// A root finder of that form: FindRisingRootByNewton itself, or a stand-in that tests hand to
// the solver.
using RootFinder = RootResult (*)(const SlopedFunction& function, double guess, double halfWidth,
                                  int mostIterations, double absoluteTolerance);

// The same for any callable: one that gives Sloped goes to `finder` (Newton's method), one that
// gives a double to the bracketing search.
template <class Function>
RootResult FindRisingRoot(const Function& function, double guess, double halfWidth,
                          int mostIterations = kMostRootIterations,
                          double absoluteTolerance = kRootAbsoluteTolerance,
                          RootFinder finder = FindRisingRootByNewton) {
  if constexpr (std::is_same_v<std::invoke_result_t<const Function&, double>, Sloped>) {
    const SlopedFunction wrapped{
        [](double x, const void* f) { return (*static_cast<const Function*>(f))(x); }, &function};
    return finder(wrapped, guess, halfWidth, mostIterations, absoluteTolerance);
  } else {
    const gsl_function wrapped{
        [](double x, void* f) { return (*static_cast<const Function*>(f))(x); },
        const_cast<Function*>(&function)};
    return FindRisingRoot(wrapped, guess, halfWidth, mostIterations, absoluteTolerance);
  }
}
