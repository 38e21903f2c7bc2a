#include "carrier/fermi_dirac.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "carrier/fermi_dirac_tables.h"

namespace {

namespace tables = fermi_dirac_tables;

// Below this, F_1/2(eta) = e^eta (1 - e^eta / 2^1.5 + ...), and the correction (below 1e-21)
// is lost in the double: ln F_1/2 = eta, and F_-1/2 / F_1/2 = 1.
constexpr double kBoltzmannLimit = -50;
// Above this, the Sommerfeld expansion F_1/2 = (4 / (3 sqrt(pi))) eta^1.5 (1 + pi^2 / (8 eta^2)
// + ...) has its correction far below the double's precision, and eta^1.5 would head for the
// double's limit.
constexpr double kDegenerateLimit = 1e100;

// Clenshaw's sum of a Chebyshev series at x in [-1, 1].
template <int N>
double Chebyshev(const double (&coefficients)[N], int terms, double x) {
  double next = 0, current = 0;
  const double twoX = 2 * x;
  for (int k = terms - 1; k >= 1; --k) {
    const double previous = current;
    current = twoX * current - next + coefficients[k];
    next = previous;
  }
  return x * current - next + coefficients[0];
}

// 1 + sum_k a_k s^k, by Horner's rule.
template <int N>
double SommerfeldSum(const double (&a)[N], double s) {
  double sum = 0;
  for (int k = N - 1; k >= 0; --k) sum = (sum + a[k]) * s;
  return 1 + sum;
}

// Order 0 is F_1/2, order 1 is F_-1/2.
struct Pair {
  double half, minusHalf;
};

// F_1/2 / e^eta and F_-1/2 / e^eta for eta <= 0, from z = e^eta, on the quarter of [0, 1] that
// holds z.
Pair BelowZero(double z) {
  constexpr int kPieces = tables::kLowPieces;
  const int i = std::min(static_cast<int>(z * kPieces), kPieces - 1);
  const double x = 2 * kPieces * z - (2 * i + 1);
  return {Chebyshev(tables::kLow[i], tables::kLowTerms[0], x),
          Chebyshev(tables::kLow[kPieces + i], tables::kLowTerms[1], x)};
}

// F_1/2 and F_-1/2 for 0 < eta < kLastChebyshevEta.
Pair Middle(double eta) {
  const int i = static_cast<int>(eta / tables::kIntervalWidth);
  const double x = eta - tables::kIntervalWidth * i - 1;
  return {Chebyshev(tables::kMid[i], tables::kMidTerms[0], x),
          Chebyshev(tables::kMid[tables::kIntervals + i], tables::kMidTerms[1], x)};
}

// F_1/2 / eta^1.5 and F_-1/2 / eta^0.5 for eta >= kLastChebyshevEta.
Pair Degenerate(double eta) {
  const double s = 1 / (eta * eta);
  return {tables::kAsymptoticScale[0] * SommerfeldSum(tables::kAsymptotic[0], s),
          tables::kAsymptoticScale[1] * SommerfeldSum(tables::kAsymptotic[1], s)};
}

double LogDegenerateLimit(double eta) {
  return std::log(tables::kAsymptoticScale[0]) + 1.5 * std::log(eta);
}

}  // namespace

double FermiDiracHalf(double eta) {
  if (eta <= 0) {
    const double z = std::exp(eta);
    return z * BelowZero(z).half;
  }
  if (eta < tables::kLastChebyshevEta) return Middle(eta).half;
  return eta * std::sqrt(eta) * Degenerate(eta).half;
}

double FermiDiracMinusHalf(double eta) {
  if (eta <= 0) {
    const double z = std::exp(eta);
    return z * BelowZero(z).minusHalf;
  }
  if (eta < tables::kLastChebyshevEta) return Middle(eta).minusHalf;
  return std::sqrt(eta) * Degenerate(eta).minusHalf;
}

double LogFermiDiracHalf(double eta) {
  if (eta < kBoltzmannLimit) return eta;
  if (eta <= 0) return eta + std::log(BelowZero(std::exp(eta)).half);
  if (eta < tables::kLastChebyshevEta) return std::log(Middle(eta).half);
  if (eta > kDegenerateLimit) return LogDegenerateLimit(eta);
  return std::log(eta * std::sqrt(eta) * Degenerate(eta).half);
}

LogFermiDiracHalfSloped LogFermiDiracHalfWithSlope(double eta) {
  if (eta < kBoltzmannLimit) return {eta, 1};
  if (eta <= 0) {
    const Pair g = BelowZero(std::exp(eta));
    return {eta + std::log(g.half), g.minusHalf / g.half};
  }
  if (eta < tables::kLastChebyshevEta) {
    const Pair f = Middle(eta);
    return {std::log(f.half), f.minusHalf / f.half};
  }
  if (eta > kDegenerateLimit) return {LogDegenerateLimit(eta), 1.5 / eta};
  const Pair f = Degenerate(eta);
  return {std::log(eta * std::sqrt(eta) * f.half), f.minusHalf / (f.half * eta)};
}
