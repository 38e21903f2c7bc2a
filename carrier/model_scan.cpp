#include "carrier/model_scan.h"

#include <cmath>

#include "base/checked_float.h"
#include "base/exceptions.h"
#include "results/number_format.h"
#include "results/number_parse.h"

namespace {

[[noreturn]] void Invalid(const std::string& what) { throw EInvalidModel(what); }

}  // namespace

ScanSpec ReadScanSpec(const std::string& text, std::string_view separator) {
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos) {
    Invalid("走査は NAME=lin:FROM:TO:COUNT か NAME=log:FROM:TO:COUNT の形です: " + text);
  }
  const std::optional<ModelParameter> parameter = FindModelParameter(text.substr(0, equals));
  if (!parameter) Invalid("不明なパラメータです: " + text.substr(0, equals));
  std::vector<std::string> fields;
  std::size_t start = equals + 1;
  for (std::size_t colon; (colon = text.find(':', start)) != std::string::npos; start = colon + 1) {
    fields.push_back(text.substr(start, colon - start));
  }
  fields.push_back(text.substr(start));
  if (fields.size() != 4 || (fields[0] != "lin" && fields[0] != "log")) {
    Invalid("走査は NAME=lin:FROM:TO:COUNT か NAME=log:FROM:TO:COUNT の形です: " + text);
  }
  ScanSpec spec;
  spec.parameter = *parameter;
  spec.logarithmic = fields[0] == "log";
  spec.from = NarrowToDouble(ParseNumber(fields[1], separator));
  spec.to = NarrowToDouble(ParseNumber(fields[2], separator));
  const double count = NarrowToDouble(ParseNumber(fields[3], separator));
  if (!(count >= 2) || count != std::floor(count) || count > static_cast<double>(kMostTemperatures)) {
    Invalid("走査の点の数は 2 から " + std::to_string(kMostTemperatures) + " までの整数です: " +
            fields[3]);
  }
  spec.count = static_cast<std::size_t>(count);
  if (!std::isfinite(spec.from) || !std::isfinite(spec.to)) {
    Invalid("走査の範囲が有限の値ではありません: " + text);
  }
  if (spec.logarithmic && !(spec.from > 0 && spec.to > 0)) {
    Invalid("対数の走査には正の値の範囲が要ります: " + text);
  }
  return spec;
}

std::vector<double> ScanValues(const ScanSpec& spec) {
  std::vector<double> values(spec.count);
  const double intervals = static_cast<double>(spec.count - 1);
  for (std::size_t i = 0; i < spec.count; ++i) {
    const double fraction = static_cast<double>(i) / intervals;
    values[i] = spec.logarithmic
                    ? std::exp(std::log(spec.from) + (std::log(spec.to) - std::log(spec.from)) *
                                                         fraction)
                    : spec.from + (spec.to - spec.from) * fraction;
  }
  values.front() = spec.from;
  values.back() = spec.to;
  return values;
}

std::vector<ScanRow> RunScan(const CarrierModel& model, const ScanSpec& spec, double T) {
  if (std::string problem = ModelParameterProblem(model, spec.parameter.name); !problem.empty()) {
    Invalid(problem);
  }
  CarrierModel at = model;
  at.grid = ListGrid({T});
  std::vector<ScanRow> rows;
  double guess = 0.5 * BandGap(model.material, T);
  for (double value : ScanValues(spec)) {
    SetParameterValue(at, spec.parameter, value);
    try {
      ValidateModel(at);
    } catch (const EInvalidModel& error) {
      Invalid(spec.parameter.name + " = " + ShortestText(value) + ": " + error.Message());
    }
    const ModelRow row = SolveGeneralModel(T, at, guess);
    guess = row.EF;  // the level moves little from one value to the next
    rows.push_back({value, row});
  }
  return rows;
}
