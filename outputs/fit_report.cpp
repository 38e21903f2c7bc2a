/*
 * Writes the result of a fit as a plain table, CSV or JSON. FitRowKeys and FitRowValues take the
 * same two flags and give lists of equal length in the same order, which CSV and JSON then pair by
 * position. The hall flag comes from the caller, while both reports work out the conductivity flag
 * with RowsWithConductivity. TableReport shows no rows, only the parameters, the statistics, the
 * derived values and, last, the notes.
 */
#include "outputs/fit_report.h"

#include <cmath>

#include "fit/fit_messages.h"
#include "number_texts/number_format.h"
#include "outputs/csv_line.h"
#include "outputs/model_output.h"
#include "outputs/output_messages.h"

namespace {

// The parameter's own pattern serves for its value and its standard error alike, so both columns
// are written the same way.
std::string ReportNumber(const FitParameter& parameter, double value, std::string_view separator) {
  return FormatNumber(parameter.pattern, value, separator);
}

// The rows' keys: a density's, or a Hall coefficient's with the model's n and p.
constexpr const char* kDensityRowKeys[] = {"T_K", "data_cm3", "model_cm3", "residual"};
constexpr const char* kHallRowKeys[] = {"T_K",      "data_RH_cm3C", "model_RH_cm3C",
                                        "residual", "n_cm3",        "p_cm3"};
constexpr const char* kConductivityRowKeys[] = {"data_sigma_S_cm", "model_sigma_S_cm",
                                                "sigma_residual"};

}  // namespace

// NaN in the first row marks a fit without conductivity. Only that row is looked at, so the rows
// must either all carry it or all lack it; a result with no rows counts as without.
bool RowsWithConductivity(const FitResult& result) {
  return !result.rows.empty() && !std::isnan(result.rows.front().conductivityData);
}

// Gives 4 values for a density, 6 for Hall coefficients and 9 with the conductivity; without hall
// the conductivity flag has no effect. FitRowKeys must change along with this.
std::vector<double> FitRowValues(const FitRow& row, bool hall, bool conductivity) {
  if (!hall) return {row.T, row.data, row.model, row.residual};
  std::vector<double> values{row.T, row.data, row.model, row.residual, row.n, row.p};
  if (conductivity) {
    values.insert(values.end(),
                  {row.conductivityData, row.conductivityModel, row.conductivityResidual});
  }
  return values;
}

std::vector<std::string> FitRowKeys(bool hall, bool conductivity) {
  if (!hall) return {std::begin(kDensityRowKeys), std::end(kDensityRowKeys)};
  std::vector<std::string> keys(std::begin(kHallRowKeys), std::end(kHallRowKeys));
  if (conductivity)
    keys.insert(keys.end(), std::begin(kConductivityRowKeys), std::end(kConductivityRowKeys));
  return keys;
}

std::string FitCsvText(const FitResult& result, bool hall) {
  const bool conductivity = RowsWithConductivity(result);
  std::string text = CsvLine(FitRowKeys(hall, conductivity)) + '\n';
  for (const FitRow& row : result.rows) {
    text += CsvLine(FitRowValues(row, hall, conductivity)) + '\n';
  }
  return text;
}

std::string TableReport(const FitResult& result, std::string_view separator) {
  std::string text = Say(kFitReportHeading);
  // Gathered while the parameters are written and appended at the very end, so that the notes do
  // not break up the table.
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
  // A value that is not finite gets no line here, whereas the JSON report writes its key in any
  // case.
  if (std::isfinite(result.rmsLogResidual)) {
    text += "RMS (ln)\t" +
            FormatNumber(NumberPattern::FiveDecimals, result.rmsLogResidual, separator) + '\n';
  }
  text += Say(kFitIterationsHeading) + '\t' + std::to_string(result.iterations) + '\n';
  for (const DerivedValue& d : result.derived) {
    text += d.name + '\t' + FormatNumber(d.pattern, d.value, separator) + '\t' +
            FormatNumber(d.pattern, d.standardError, separator) + '\t' + d.unit + '\n';
  }
  // The note shows the square root of the reduced chi2 to 3 significant digits: 2.25 gives 1.5.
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
    // The std::string gives + an object to append to; the chosen literal and the next one could
    // not be added by themselves.
    text += std::string(k == 0 ? "" : ", ") + "{\"name\": \"" + p.name + "\", \"unit\": \"" +
            p.unit + "\", \"value\": " + JsonNumber(p.value) +
            ", \"stderr\": " + JsonNumber(p.standardError) +
            ", \"determined\": " + (p.determined ? "true" : "false") + "}";
  }
  text += "], \"correlation\": [";
  // The matrix is written as an array of arrays, one inner array for each row; an empty matrix
  // gives [].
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
  // Worked out once before the loop, so that each row gets the same columns as the keys.
  const bool conductivity = RowsWithConductivity(result);
  const std::vector<std::string> keys = FitRowKeys(hall, conductivity);
  for (std::size_t r = 0; r < result.rows.size(); ++r) {
    const std::vector<double> values = FitRowValues(result.rows[r], hall, conductivity);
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
