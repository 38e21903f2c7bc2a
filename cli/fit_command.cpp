#include "cli/fit_command.h"

#include <cmath>

#include "base/error_text.h"
#include "base/exceptions.h"
#include "base/messages.h"
#include "carrier/calculation_request.h"
#include "cli/fit_request.h"
#include "cli/model_output.h"
#include "cli/sweep_command.h"
#include "cli/sweep_messages.h"
#include "fit/fit_quality.h"
#include "fit/parameter_fit.h"
#include "results/number_format.h"

namespace {

std::string ReportNumber(const FitParameter& parameter, double value, std::string_view separator) {
  return FormatNumber(parameter.pattern, value, separator);
}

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
  text += "RMS (ln)\t" +
          FormatNumber(NumberPattern::FiveDecimals, result.rmsLogResidual, separator) + '\n';
  text += Say(kFitIterationsHeading) + '\t' + std::to_string(result.iterations) + '\n';
  for (const DerivedValue& d : result.derived) {
    const NumberPattern pattern =
        d.unit.empty() ? NumberPattern::FiveDecimals : NumberPattern::Scientific;
    text += d.name + '\t' + FormatNumber(pattern, d.value, separator) + '\t' +
            FormatNumber(pattern, d.standardError, separator) + '\t' + d.unit + '\n';
  }
  if (result.errorsScaled) {
    notes += Say(kFitErrorsScaled, {SignificantText(std::sqrt(result.reducedChi2), 3, separator)}) +
             '\n';
  }
  return text + notes;
}

std::string CsvRows(const FitResult& result) {
  std::string text = "T_K,data_cm3,model_cm3,residual\n";
  for (const FitRow& row : result.rows) {
    text += ShortestText(row.T) + ',' + ShortestText(row.data) + ',' + ShortestText(row.model) +
            ',' + ShortestText(row.residual) + '\n';
  }
  return text;
}

}  // namespace

std::string FitJsonText(const FitResult& result) {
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
    text += (k == 0 ? "\"" : ", \"") + JsonEscaped(result.warnings[k]) + '"';
  }
  text += "], \"derived\": [";
  for (std::size_t k = 0; k < result.derived.size(); ++k) {
    const DerivedValue& d = result.derived[k];
    text += std::string(k == 0 ? "" : ", ") + "{\"name\": \"" + d.name + "\", \"unit\": \"" +
            d.unit + "\", \"value\": " + JsonNumber(d.value) +
            ", \"stderr\": " + JsonNumber(d.standardError) + "}";
  }
  text += "]},\n \"model\": " + JsonModelText(result.model) + ",\n \"rows\": [";
  for (std::size_t r = 0; r < result.rows.size(); ++r) {
    const FitRow& row = result.rows[r];
    text += std::string(r == 0 ? "\n  " : ",\n  ") + "{\"T_K\": " + JsonNumber(row.T) +
            ", \"data_cm3\": " + JsonNumber(row.data) +
            ", \"model_cm3\": " + JsonNumber(row.model) +
            ", \"residual\": " + JsonNumber(row.residual) + "}";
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
  try {
    result = FitModel(ReadFitRequest(options, options, separator));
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
      out << CsvRows(result);
      break;
    case OutputFormat::Json:
      out << FitJsonText(result);
      break;
  }
  if (!out.flush()) {
    err << Say(kCannotPrintFit) << '\n';
    return kExitFailure;
  }
  for (const std::string& warning : result.warnings) err << warning << '\n';
  return kExitSuccess;
}
