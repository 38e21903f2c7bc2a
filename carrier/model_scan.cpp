/*
 * Solves the general model at one temperature while a single input runs through a list of values.
 * A range is checked, spread into values and solved value by value on a copy of the model, so the
 * caller's model stays unchanged. Each Fermi level becomes the next starting guess, which ties the
 * rows to the order of the values.
 */
#include "carrier/model_scan.h"

#include <cmath>

#include "base/exceptions.h"
#include "carrier/carrier_messages.h"
#include "number_texts/number_format.h"

namespace {

[[noreturn]] void Invalid(const std::string& what) { throw EInvalidModel(what); }

}  // namespace

ScanRange CheckedScanRange(const ModelParameter& parameter, bool logarithmic, double from,
                           double to, double count, const std::string& shown,
                           const std::string& shownCount) {
  // The negated comparison also refuses NaN, and all three tests must precede the cast to
  // std::size_t below. A count of at least 2 keeps ScanValues from dividing by zero intervals.
  if (!(count >= 2) || count != std::floor(count) ||
      count > static_cast<double>(kMostTemperatures)) {
    Invalid(Say(kScanCount, {std::to_string(kMostTemperatures), shownCount}));
  }
  if (!std::isfinite(from) || !std::isfinite(to)) Invalid(Say(kScanNotFinite, {shown}));
  if (logarithmic && !(from > 0 && to > 0)) Invalid(Say(kLogScanNotPositive, {shown}));
  ScanRange range;
  range.parameter = parameter;
  range.logarithmic = logarithmic;
  range.from = from;
  range.to = to;
  range.count = static_cast<std::size_t>(count);
  return range;
}

std::vector<double> ScanValues(const ScanRange& range) {
  std::vector<double> values(range.count);
  const double intervals = static_cast<double>(range.count - 1);
  for (std::size_t i = 0; i < range.count; ++i) {
    // With 3 values from 1E14 to 1E16 the middle fraction is 0.5, giving 1E15 on a logarithmic
    // scan and 5.05E15 on a linear one.
    const double fraction = static_cast<double>(i) / intervals;
    values[i] = range.logarithmic ? std::exp(std::log(range.from) +
                                             (std::log(range.to) - std::log(range.from)) * fraction)
                                  : range.from + (range.to - range.from) * fraction;
  }
  // The exponential of a logarithm can miss the end by a rounding, so both ends are written back
  // as given.
  values.front() = range.from;
  values.back() = range.to;
  return values;
}

std::vector<ScanRow> RunScan(const CarrierModel& model, const ScanRange& range, double T) {
  return RunScan(model, range.parameter, ScanValues(range), T);
}

std::vector<ScanRow> RunScan(const CarrierModel& model, const ModelParameter& parameter,
                             const std::vector<double>& values, double T) {
  // The check goes by name but the setting by kind and index, so these must agree, as they do in
  // what FindModelParameter returns.
  if (std::string problem = ModelParameterProblem(model, parameter.name); !problem.empty()) {
    Invalid(problem);
  }
  CarrierModel at = model;
  // The one-temperature list replaces the model's own grid, so validation judges T instead of a
  // grid the scan does not use.
  at.grid = ListGrid({T});
  GridTemperatures(at.grid);  // a temperature out of range is the scan's, not the first value's
  std::vector<ScanRow> rows;
  double guess = 0.5 * BandGap(model.material, T);
  for (double value : values) {
    SetParameterValue(at, parameter, value);
    try {
      ValidateModel(at);
    } catch (const EInvalidModel& error) {
      Invalid(parameter.name + " = " + ShortestText(value) + ": " + error.Message());
    }
    const ModelRow row = SolveGeneralModel(T, at, guess);
    guess = row.EF;  // the level moves little from one value to the next
    rows.push_back({value, row});
  }
  return rows;
}
