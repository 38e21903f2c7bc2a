#include "cli/fit_command.h"

#include <cmath>
#include <iostream>

#include "base/error_text.h"
#include "base/exceptions.h"
#include "base/messages.h"
#include "carrier/calculation_request.h"
#include "cli/fit_request.h"
#include "cli/model_output.h"
#include "cli/progress_line.h"
#include "cli/sweep_command.h"
#include "cli/sweep_messages.h"
#include "fit/parameter_fit.h"
#include "results/number_format.h"
#include "texts/request_texts.h"

namespace {

std::string ReportNumber(const FitParameter& parameter, double value, std::string_view separator) {
  return FormatNumber(parameter.pattern, value, separator);
}

// The rows' keys: a density's, or a Hall coefficient's with the model's n and p.
constexpr const char* kDensityRowKeys[] = {"T_K", "data_cm3", "model_cm3", "residual"};
constexpr const char* kHallRowKeys[] = {"T_K",      "data_RH_cm3C", "model_RH_cm3C",
                                        "residual", "n_cm3",        "p_cm3"};

std::vector<double> RowValues(const FitRow& row, bool hall) {
  if (hall) return {row.T, row.data, row.model, row.residual, row.n, row.p};
  return {row.T, row.data, row.model, row.residual};
}

std::vector<std::string> RowKeys(bool hall) {
  return hall ? std::vector<std::string>(std::begin(kHallRowKeys), std::end(kHallRowKeys))
              : std::vector<std::string>(std::begin(kDensityRowKeys), std::end(kDensityRowKeys));
}

std::string CsvRows(const FitResult& result, bool hall) {
  std::string text;
  for (const std::string& key : RowKeys(hall)) {
    if (!text.empty()) text += ',';
    text += key;
  }
  text += '\n';
  for (const FitRow& row : result.rows) {
    std::string line;
    for (double value : RowValues(row, hall)) {
      if (!line.empty()) line += ',';
      line += ShortestText(value);
    }
    text += line + '\n';
  }
  return text;
}

}  // namespace

std::string TableReport(const FitResult& result, std::string_view separator) {
  std::string text = Say(kFitReportHeading);
  std::string notes;
  for (const FitParameter& p : result.parameters) {
    text += p.name + '\t' + ReportNumber(p, p.value, separator) + '\t' +
            ReportNumber(p, p.standardError, separator) + '\t' + p.unit;
    if (!p.determined) {
      text += '\t' + Say(kFitNotDetermined);
      notes += p.note + '\n';
    }
    text += '\n';
  }
  text += "chi2\t" + FormatNumber(NumberPattern::Scientific, result.chi2, separator) + '\n';
  text += Say(kFitDegreesOfFreedom) + '\t' + std::to_string(result.degreesOfFreedom) + '\n';
  if (std::isfinite(result.rmsLogResidual)) {
    text += "RMS (ln)\t" +
            FormatNumber(NumberPattern::FiveDecimals, result.rmsLogResidual, separator) + '\n';
  }
  text += Say(kFitIterationsHeading) + '\t' + std::to_string(result.iterations) + '\n';
  for (const DerivedValue& d : result.derived) {
    text += d.name + '\t' + FormatNumber(d.pattern, d.value, separator) + '\t' +
            FormatNumber(d.pattern, d.standardError, separator) + '\t' + d.unit + '\n';
  }
  if (result.errorsScaled) {
    notes += Say(kFitErrorsScaled, {SignificantText(std::sqrt(result.reducedChi2), 3, separator)}) +
             '\n';
  }
  return text + notes;
}

std::string FitJsonText(const FitResult& result, bool hall) {
  std::string text = "{\"fit\": {\"converged\": ";
  text += result.Converged() ? "true" : "false";
  text += ", \"iterations\": " + std::to_string(result.iterations) +
          ", \"chi2\": " + JsonNumber(result.chi2) +
          ", \"dof\": " + std::to_string(result.degreesOfFreedom) +
          ", \"rms_log_residual\": " + JsonNumber(result.rmsLogResidual) + ", \"parameters\": [";
  for (std::size_t k = 0; k < result.parameters.size(); ++k) {
    const FitParameter& p = result.parameters[k];
    text += std::string(k == 0 ? "" : ", ") + "{\"name\": \"" + p.name + "\", \"unit\": \"" +
            p.unit + "\", \"value\": " + JsonNumber(p.value) +
            ", \"stderr\": " + JsonNumber(p.standardError) +
            ", \"determined\": " + (p.determined ? "true" : "false") + "}";
  }
  text += "], \"correlation\": [";
  for (std::size_t k = 0; k < result.correlation.size(); ++k) {
    text += k == 0 ? "[" : ", [";
    for (std::size_t j = 0; j < result.correlation[k].size(); ++j) {
      text += (j == 0 ? "" : ", ") + JsonNumber(result.correlation[k][j]);
    }
    text += ']';
  }
  text += "], \"reduced_chi2\": " + JsonNumber(result.reducedChi2) +
          ", \"errors_scaled\": " + (result.errorsScaled ? "true" : "false") + ", \"warnings\": [";
  for (std::size_t k = 0; k < result.warnings.size(); ++k) {
    text += k == 0 ? "\"" : ", \"";
    text += JsonEscaped(result.warnings[k]);
    text += '"';
  }
  text += "], \"derived\": [";
  for (std::size_t k = 0; k < result.derived.size(); ++k) {
    const DerivedValue& d = result.derived[k];
    text += std::string(k == 0 ? "" : ", ") + "{\"name\": \"" + d.name + "\", \"unit\": \"" +
            d.unit + "\", \"value\": " + JsonNumber(d.value) +
            ", \"stderr\": " + JsonNumber(d.standardError) + "}";
  }
  text += "]},\n \"model\": " + JsonModelText(result.model) + ",\n \"rows\": [";
  const std::vector<std::string> keys = RowKeys(hall);
  for (std::size_t r = 0; r < result.rows.size(); ++r) {
    const std::vector<double> values = RowValues(result.rows[r], hall);
    text += r == 0 ? "\n  {" : ",\n  {";
    for (std::size_t k = 0; k < keys.size(); ++k) {
      text += k == 0 ? "\"" : ", \"";
      text += keys[k];
      text += "\": ";
      text += JsonNumber(values[k]);
    }
    text += '}';
  }
  return text + "\n]}\n";
}

int RunFitCommand(const SweepOptions& options, std::string_view separator, std::ostream& out,
                  std::ostream& err) {
  CarrierModel model;
  try {
    model = ReadCalculationRequest(options.inputs, options.model, separator).model;
  } catch (const Exception& error) {
    err << ErrorBoxText(error.ShownMessage()) << '\n';
    return kExitFailure;
  }
  if (const std::string problem = FitParametersProblem(model, options.fitParameters);
      !problem.empty()) {
    err << "carrier-sweep: " << problem << '\n' << SweepUsageText();
    return kExitUsage;
  }
  FitResult result;
  bool measuredHall = false;
  try {
    FitRequest request = ReadFitRequest(options, options, separator);
    measuredHall = request.data.Hall();
    for (const std::string& notice : UnusedFitOptionNotices(options, request.data)) {
      err << notice << '\n';
    }
    // A fit that runs past two seconds says how far it has come, on a terminal.
    ProgressLine progress(err, &err == &std::cerr && StandardErrorIsTerminal());
    int evaluations = 0;
    request.keepGoing = [&progress, &evaluations] {
      ++evaluations;
      progress.Update([evaluations](double seconds) {
        return Say(kFitProgress, {std::to_string(evaluations), ShortestText(std::floor(seconds))});
      });
      return true;
    };
    result = FitModel(request);
  } catch (const Exception& error) {
    err << ErrorBoxText(error.ShownMessage()) << '\n';
    return kExitFailure;
  }
  if (!result.Converged()) {
    err << Say(kFitNotConverging, {FitStatusText(result)}) << '\n' << Say(kFitLastValues) << '\n';
    for (const FitParameter& p : result.parameters) {
      err << p.name << '\t' << ReportNumber(p, p.value, separator) << '\t' << p.unit << '\n';
    }
    return kExitFailure;
  }
  switch (options.format) {
    case OutputFormat::Table:
      out << TableReport(result, separator);
      break;
    case OutputFormat::Csv:
      out << CsvRows(result, measuredHall);
      break;
    case OutputFormat::Json:
      out << FitJsonText(result, measuredHall);
      break;
  }
  if (!out.flush()) {
    err << Say(kCannotPrintFit) << '\n';
    return kExitFailure;
  }
  for (const std::string& warning : result.warnings) err << warning << '\n';
  return kExitSuccess;
}
