#include "fit/fit_quality.h"

#include <gsl/gsl_cdf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "fit/fit_messages.h"
#include "number_texts/number_format.h"

namespace {

std::string Significant(double value, int digits = 3) {
  return SignificantText(value, digits, ".");
}

// The warning when chi2 is improbably large for the sigma the data give.
void CheckChi2(const FitRequest& request, FitResult& result) {
  if (request.data.sigma.empty() || result.degreesOfFreedom <= 0) return;
  const double probability = gsl_cdf_chisq_Q(result.chi2, result.degreesOfFreedom);
  if (probability < kImprobableChi2) {
    result.warnings.push_back(
        Say(kFitWarnChi2, {Significant(result.reducedChi2),
                           probability > 1e-300 ? Significant(probability, 2) : "< 1e-300"}));
  }
}

// The runs test on the signs of the residuals in order of temperature: far fewer runs than
// chance gives mean the model bends where the data do not.
// Residuals at the rounding of the model's own numbers (data the model made) have no streaks to
// speak of: their signs are the solver's rounding.
constexpr double kRoundOffLogResidual = 1e-7;

void CheckStreaks(FitResult& result) {
  std::vector<FitRow> rows = result.rows;
  if (rows.size() < 10 || result.rmsLogResidual < kRoundOffLogResidual) return;
  std::stable_sort(rows.begin(), rows.end(),
                   [](const FitRow& a, const FitRow& b) { return a.T < b.T; });
  double positive = 0, negative = 0;
  int runs = 0;
  int lastSign = 0;
  for (const FitRow& row : rows) {
    if (row.residual == 0) continue;
    const int sign = row.residual > 0 ? 1 : -1;
    (sign > 0 ? positive : negative) += 1;
    if (sign != lastSign) ++runs;
    lastSign = sign;
  }
  const double count = positive + negative;
  if (positive == 0 || negative == 0 || count < 10) return;
  const double expected = 2 * positive * negative / count + 1;
  const double variance = (expected - 1) * (expected - 2) / (count - 1);
  if (!(variance > 0)) return;
  const double z = (runs - expected) / std::sqrt(variance);
  if (z < kStreakZ) {
    result.warnings.push_back(Say(
        kFitWarnStreaks, {std::to_string(runs), ShortestText(count), Significant(expected, 2)}));
  }
}

void CheckCorrelations(FitResult& result) {
  for (std::size_t k = 0; k < result.correlation.size(); ++k) {
    for (std::size_t j = k + 1; j < result.correlation[k].size(); ++j) {
      const double rho = result.correlation[k][j];
      if (std::abs(rho) > kMostCorrelation) {
        result.warnings.push_back(Say(
            kFitWarnCorrelation,
            {result.parameters[k].name, result.parameters[j].name, SignificantText(rho, 4, ".")}));
      }
    }
  }
}

// An energy within 0.1 meV of 0 or of the gap at 0 K, where the fit's range ends.
void CheckBounds(FitResult& result) {
  constexpr double kEdge = 0.1;  // meV
  const double gap = 1000 * result.model.material.Eg0;
  for (const FitParameter& p : result.parameters) {
    if (p.unit == "meV" && (p.value < kEdge || p.value > gap - kEdge)) {
      result.warnings.push_back(
          Say(kFitWarnBound, {p.name, FormatNumber(p.pattern, p.value, "."), p.unit}));
    }
  }
}

// The index of a free parameter, if it is one.
std::optional<std::size_t> IndexOf(const FitResult& result, std::string_view name) {
  for (std::size_t k = 0; k < result.parameters.size(); ++k) {
    if (result.parameters[k].name == name) return k;
  }
  return std::nullopt;
}

// The ratio of two free parameters with its error from the covariance (fitted in ln, so that
// their relative errors carry the correlation as it is); nothing unless both are determined.
std::optional<DerivedValue> RatioOf(const FitResult& result, std::string_view top,
                                    std::string_view bottom, std::string name) {
  const std::optional<std::size_t> t = IndexOf(result, top), b = IndexOf(result, bottom);
  if (!t || !b) return std::nullopt;
  const FitParameter &x = result.parameters[*t], &y = result.parameters[*b];
  if (!x.determined || !y.determined) return std::nullopt;
  const double rho = result.correlation[*t][*b];
  const double rx = x.standardError / x.value, ry = y.standardError / y.value;
  const double ratio = x.value / y.value;
  return DerivedValue{std::move(name), "", NumberPattern::FiveDecimals, ratio,
                      ratio * std::sqrt(std::max(0.0, rx * rx + ry * ry - 2 * rho * rx * ry))};
}

// ND1-NA1 and NA1/ND1 when both are free and determined: the net doping and the compensation, with
// errors from the covariance (the correlation is the same for N as for ln N, in which they are
// fitted); and the mobility ratio at 300 K, b300 = mu_n300 / mu_p300, where both are free.
void Derive(FitResult& result) {
  if (std::optional<DerivedValue> b = RatioOf(result, "mu_n300", "mu_p300", "b300")) {
    result.derived.push_back(*b);
  }
  const std::optional<std::size_t> d = IndexOf(result, "ND1"), a = IndexOf(result, "NA1");
  if (!d || !a) return;
  const FitParameter& donors = result.parameters[*d];
  const FitParameter& acceptors = result.parameters[*a];
  // Values the data do not determine give nothing to derive from.
  if (!donors.determined || !acceptors.determined) return;
  const double rho = result.correlation[*d][*a];
  const double sd = donors.standardError, sa = acceptors.standardError;
  const double difference = std::sqrt(std::max(0.0, sd * sd + sa * sa - 2 * rho * sd * sa));
  result.derived.push_back(
      {"ND1-NA1", "cm-3", NumberPattern::Scientific, donors.value - acceptors.value, difference});
  result.derived.push_back(*RatioOf(result, "NA1", "ND1", "NA1/ND1"));
}

}  // namespace

void AssessFit(const FitRequest& request, FitResult& result) {
  CheckChi2(request, result);
  CheckStreaks(result);
  CheckCorrelations(result);
  CheckBounds(result);
  Derive(result);
}
