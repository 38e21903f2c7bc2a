#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "carrier/model_sweep.h"

// Aborts (a finding for the fuzzer) unless a row of the general model is finite and neutral:
// ln(Q- / Q+) within 1e-6 where the densities are large enough to tell.
inline void CheckModelRow(const ModelRow& row) {
  // Below this both sides of the balance may have lost their digits to underflow.
  constexpr double kSmallestCheckedDensity = 1e-280;
  constexpr double kMostImbalance = 1e-6;
  for (double value : {row.T, row.EF, row.n, row.p, row.Eg, row.ni, row.Ei, row.niBoltzmann,
                       row.ionizedDonors, row.ionizedAcceptors}) {
    if (!std::isfinite(value)) std::abort();
  }
  const double negative = row.n + row.ionizedAcceptors;
  const double positive = row.p + row.ionizedDonors;
  if (std::max(negative, positive) < kSmallestCheckedDensity) return;
  if (!(std::abs(std::log(negative / positive)) <= kMostImbalance)) std::abort();
}
