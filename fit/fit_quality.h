#pragma once

#include "fit/parameter_fit.h"

// What a converged fit says about itself, filled into `result`: the reduced chi2; whether the
// errors were scaled (no sigma given); the derived values ND1-NA1 and NA1/ND1 when both are free,
// their errors from the covariance; and warnings, each a sentence of the language in force:
//   - chi2 improbably large for the sigma given (chi2 probability below kImprobableChi2);
//   - residuals in long streaks of one sign against T (the runs test, z below kStreakZ);
//   - two parameters correlated beyond kMostCorrelation;
//   - a parameter stopped at the edge of its range (an energy at 0 or at the gap).
void AssessFit(const FitRequest& request, FitResult& result);

inline constexpr double kImprobableChi2 = 0.001;
inline constexpr double kStreakZ = -3.09;  // one-sided probability 0.001
inline constexpr double kMostCorrelation = 0.99;
