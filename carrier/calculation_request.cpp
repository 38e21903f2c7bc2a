#include "carrier/calculation_request.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/exceptions.h"
#include "carrier/bounded_exp.h"
#include "carrier/carrier_messages.h"
#include "carrier/fixed_inputs.h"
#include "carrier/model_summary.h"
#include "carrier/sweep_types.h"
#include "number_texts/number_format.h"

namespace {

// Whether a row's positive charge p + N+ and negative charge n + N- agree to a part in a million
// of the charges there are.
bool IsChargeNeutral(const ModelRow& row) {
  constexpr double kTolerance = 1e-6;
  const double positive = row.p + row.ionizedDonors;
  const double negative = row.n + row.ionizedAcceptors;
  // Absolute values keep a negative term from shrinking the tolerance. With 1e16 on each side the
  // charges are 2e16 and a difference up to 2e10 passes; a row of zeros passes, and a NaN fails
  // the comparison and counts as not neutral.
  const double charges = std::abs(row.p) + std::abs(row.ionizedDonors) + std::abs(row.n) +
                         std::abs(row.ionizedAcceptors);
  return std::abs(positive - negative) <= kTolerance * charges;
}

// The neutral fraction 1 - f of a species whose ionized part is `ionized` of `concentration`:
// by subtraction where that keeps enough digits, else from its own exponential
// 1 / (1 + e^(±(E - EF)/kT)), which the few rows that need it pay for.
double NeutralFraction(double ionized, double concentration, double exponent) {
  constexpr double kEnoughDigits = 1e3 * std::numeric_limits<double>::epsilon();
  if (concentration == 0) return 0;
  const double byDifference = 1 - ionized / concentration;
  if (std::abs(byDifference) > kEnoughDigits) return byDifference;
  return 1 / (1 + std::exp(exponent));
}

// Whether the fixed model's balance at a row rests on rounding. Its bisection compares the totals
// p + N+ and n + N-; what decides between them when EF moves by a kT is the sensitivity
// n + p + N+ N0 / ND + N- N0 / NA (the carriers and the part of each species that can still change
// its charge). When that is below the rounding of the totals, the sign the bisection follows is
// rounding, and EF can sit any number of kT from where the charges balance. A margin of 16 keeps
// the rows the bisection places right (where the sensitivity at the true level is larger) from
// being named; at a level placed by rounding the sensitivity is about the rounding itself.
bool FixedBalanceLostInRounding(const SweepInputs& inputs, const ModelRow& row) {
  constexpr double kMargin = 16;
  const double kT = fermi_level::kBoltzmann * row.T;
  const double neutralDonors =
      NeutralFraction(row.ionizedDonors, inputs.ND1, (inputs.ED - row.EF) / kT);
  const double neutralAcceptors =
      NeutralFraction(row.ionizedAcceptors, inputs.NA1, (row.EF - inputs.EA) / kT);
  const double sensitivity = row.n + row.p + std::abs(row.ionizedDonors) * neutralDonors +
                             std::abs(row.ionizedAcceptors) * neutralAcceptors;
  const double totals =
      std::max(std::abs(row.p + row.ionizedDonors), std::abs(row.n + row.ionizedAcceptors));
  return sensitivity < kMargin * std::numeric_limits<double>::epsilon() * totals;
}

// What the fixed model computed with and where its rows cannot be trusted.
void CheckFixedModel(const CalculationRequest& request, CalculationResult& result) {
  if (request.fixedInputs.ND1 < 0) {
    result.negativeConcentration = {"ND1", request.fixedInputs.ND1};
  } else if (request.fixedInputs.NA1 < 0) {
    result.negativeConcentration = {"NA1", request.fixedInputs.NA1};
  }
  for (const ModelRow& row : result.rows) {
    if (!FixedBalanceLostInRounding(request.fixedInputs, row)) continue;
    if (!result.balanceLostInRounding) result.balanceLostInRounding = {row.T, row.T};
    result.balanceLostInRounding->second = row.T;
  }
}

}  // namespace

CalculationRequest CalculationRequestOf(const CarrierModel& model) {
  CalculationRequest request;
  request.model = model;
  request.fixedModel = IsFixedModel(model);
  if (request.fixedModel) {
    request.fixedInputs = SweepInputsOf(model);
  } else {
    ValidateModel(model);
  }
  // Throws on a bad grid for either model, although the fixed one skips ValidateModel.
  request.temperatures = GridTemperatures(model.grid);
  return request;
}

CalculationResult RunCalculation(const CalculationRequest& request, const OverflowReport& report,
                                 const ModelRowSink& onRow) {
  CalculationResult result;
  result.model = request.model;
  result.summary = ModelSummary(request.model);
  result.rows.reserve(request.temperatures.size());
  const OverflowReport counted = [&result, &report] {
    ++result.overflowReports;
    if (report) report();
  };
  const auto keep = [&request, &result](const ModelRow& row) {
    result.rows.push_back(row);
    if (request.keepGoing && result.rows.size() % kRowsBetweenAsking == 0 && !request.keepGoing()) {
      throw ECalculationStopped();
    }
  };
  if (request.fixedModel) {
    RunFixedModelSweep(
        request.fixedInputs, request.model.grid,
        [&keep, &onRow](const ModelRow& row) {
          keep(row);
          if (onRow) onRow(row);
        },
        counted);
  } else {
    RunGeneralModelSweep(request.model, keep, request.rootFinder);
    if (onRow) {
      for (const ModelRow& row : result.rows) onRow(row);
    }
  }
  const auto nonNeutral = std::find_if_not(result.rows.begin(), result.rows.end(), IsChargeNeutral);
  if (nonNeutral != result.rows.end()) result.firstNonNeutralT = nonNeutral->T;
  if (request.fixedModel) CheckFixedModel(request, result);
  result.notices = request.notices;
  return result;
}

std::string NotNeutralNotice(const CalculationResult& result, std::string_view separator) {
  if (!result.firstNonNeutralT) return {};
  return Say(kNotChargeNeutral, {ShortestText(*result.firstNonNeutralT, separator)});
}

std::string OverflowCountNotice(long overflows) {
  if (overflows == 0) return {};
  return std::string(kExpOverflowText) + Say(kOverflowCount, {std::to_string(overflows)});
}

std::string CalculationNotice(const CalculationResult& result, std::string_view separator) {
  std::vector<std::string> lines;
  if (std::string notice = NotNeutralNotice(result, separator); !notice.empty()) {
    lines.push_back(std::move(notice));
  }
  if (result.negativeConcentration) {
    lines.push_back(Say(kNegativeConcentrationComputed,
                        {result.negativeConcentration->first,
                         ShortestText(result.negativeConcentration->second, separator)}));
  }
  if (result.balanceLostInRounding) {
    lines.push_back(Say(kBalanceLostInRounding,
                        {ShortestText(result.balanceLostInRounding->first, separator),
                         ShortestText(result.balanceLostInRounding->second, separator)}));
  }
  lines.insert(lines.end(), result.notices.begin(), result.notices.end());
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

IonizedFractions IonizedFractionsOf(const CalculationResult& result) {
  double totalDonors = 0, totalAcceptors = 0;
  for (const DopantSpecies& s : result.model.donors) totalDonors += s.concentration;
  for (const DopantSpecies& s : result.model.acceptors) totalAcceptors += s.concentration;
  IonizedFractions fractions;
  // A total of 0 would divide by zero, so such a series is filled with zeros, which keeps it as
  // long as x, and the flag tells the reader to leave it out.
  fractions.hasDonors = totalDonors > 0;
  fractions.hasAcceptors = totalAcceptors > 0;
  for (const ModelRow& row : result.rows) {
    fractions.x.push_back(1000 / row.T);
    fractions.donors.push_back(fractions.hasDonors ? row.ionizedDonors / totalDonors : 0);
    fractions.acceptors.push_back(fractions.hasAcceptors ? row.ionizedAcceptors / totalAcceptors
                                                         : 0);
  }
  return fractions;
}
