/*
 * Decides how a carrier model is solved, runs it and derives figures from the rows.
 * CalculationRequestOf sets fixedModel, and RunCalculation follows that flag to the bisection
 * sweep or the general solver, collecting the rows either way. The notice and the ionized
 * fractions are then read from the finished result alone.
 */
#include "carrier/calculation_request.h"

#include <algorithm>
#include <cmath>

#include "base/exceptions.h"
#include "base/messages.h"
#include "carrier/fixed_inputs.h"
#include "carrier/model_summary.h"
#include "carrier/sweep_types.h"
#include "results/number_format.h"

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
  // The temperatures serve only to size the rows here; both sweeps take the grid from the model.
  result.rows.reserve(request.temperatures.size());
  // Counts an overflow even when the caller gave no report. Only the fixed sweep receives it, so
  // the count stays 0 for the general model.
  const OverflowReport counted = [&result, &report] {
    ++result.overflowReports;
    if (report) report();
  };
  if (request.fixedModel) {
    RunFixedModelSweep(
        request.fixedInputs, request.model.grid,
        [&result, &onRow](const ModelRow& row) {
          result.rows.push_back(row);
          if (onRow) onRow(row);
        },
        counted);
  } else {
    RunGeneralModelSweep(
        request.model, [&result](const ModelRow& row) { result.rows.push_back(row); },
        request.rootFinder);
    if (onRow) {
      for (const ModelRow& row : result.rows) onRow(row);
    }
  }
  const auto nonNeutral = std::find_if_not(result.rows.begin(), result.rows.end(), IsChargeNeutral);
  if (nonNeutral != result.rows.end()) result.firstNonNeutralT = nonNeutral->T;
  return result;
}

std::string NotNeutralNotice(const CalculationResult& result, std::string_view separator) {
  if (!result.firstNonNeutralT) return {};
  return Say(kNotChargeNeutral, {ShortestText(*result.firstNonNeutralT, separator)});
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
