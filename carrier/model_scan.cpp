#include "carrier/model_scan.h"

#include <cmath>

#include "base/checked_float.h"
#include "base/exceptions.h"
#include "base/messages.h"
#include "carrier/model_texts.h"
#include "results/number_format.h"
#include "results/number_parse.h"

namespace {

[[noreturn]] void Invalid(const std::string& what) { throw EInvalidModel(what); }

// `shown` quotes the range, `shownCount` its count, in the messages.
ScanRange CheckedRange(const ModelParameter& parameter, bool logarithmic, double from, double to,
                       double count, const std::string& shown, const std::string& shownCount) {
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

}  // namespace

ScanRange ReadScanRange(const std::string& text, std::string_view separator) {
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos) {
    Invalid(Say(kScanForm2, {text}));
  }
  const std::optional<ModelParameter> parameter = FindModelParameter(text.substr(0, equals));
  if (!parameter) Invalid(Say(kUnknownScanParameter, {text.substr(0, equals)}));
  const std::vector<std::string> fields = ColonFields(text.substr(equals + 1));
  if (fields.size() != 4 || (fields[0] != "lin" && fields[0] != "log")) {
    Invalid(Say(kScanForm2, {text}));
  }
  const double from = NarrowToDouble(ParseNumber(fields[1], separator));
  const double to = NarrowToDouble(ParseNumber(fields[2], separator));
  const double count = NarrowToDouble(ParseNumber(fields[3], separator));
  return CheckedRange(*parameter, fields[0] == "log", from, to, count, text, fields[3]);
}

ScanRange CheckedScanRange(const ModelParameter& parameter, bool logarithmic, double from,
                           double to, double count, const std::string& shown) {
  return CheckedRange(parameter, logarithmic, from, to, count, shown, ShortestText(count));
}

std::vector<double> ScanValues(const ScanRange& range) {
  std::vector<double> values(range.count);
  const double intervals = static_cast<double>(range.count - 1);
  for (std::size_t i = 0; i < range.count; ++i) {
    const double fraction = static_cast<double>(i) / intervals;
    values[i] = range.logarithmic ? std::exp(std::log(range.from) +
                                             (std::log(range.to) - std::log(range.from)) * fraction)
                                  : range.from + (range.to - range.from) * fraction;
  }
  values.front() = range.from;
  values.back() = range.to;
  return values;
}

std::vector<ScanRow> RunScan(const CarrierModel& model, const ScanRange& range, double T) {
  return RunScan(model, range.parameter, ScanValues(range), T);
}

std::vector<ScanRow> RunScan(const CarrierModel& model, const ModelParameter& parameter,
                             const std::vector<double>& values, double T) {
  if (std::string problem = ModelParameterProblem(model, parameter.name); !problem.empty()) {
    Invalid(problem);
  }
  CarrierModel at = model;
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
