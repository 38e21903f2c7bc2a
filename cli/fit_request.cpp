/*
 * Turns parsed options into a fit request, and a fit result into a short note. Numbers are read
 * and written with the separator the caller passes.
 */
#include "cli/fit_request.h"

#include "base/messages.h"
#include "carrier/calculation_request.h"
#include "results/number_format.h"

FitRequest ReadFitRequest(const CalculationOptions& calculation, const FitOptions& fit,
                          std::string_view separator) {
  FitRequest request;
  request.model = ReadCalculationRequest(calculation.inputs, calculation.model, separator).model;
  if (fit.dataPath) request.data = ReadMeasuredData(*fit.dataPath, separator);
  request.parameters = fit.fitParameters;
  request.startFromData = fit.fitStartFromData;
  // Without the option, the request keeps the r_H it was constructed with.
  if (fit.hallFactor) request.hallFactor = ReadOptionNumber(*fit.hallFactor, separator);
  return request;
}

std::string FitNoteText(const FitResult& result, std::string_view separator) {
  std::string text;
  for (const FitParameter& p : result.parameters) {
    // The error shares the value's number pattern, so the two can be compared digit by digit.
    text += p.name + " = " + FormatNumber(p.pattern, p.value, separator) + " ± " +
            FormatNumber(p.pattern, p.standardError, separator) + ' ' + p.unit +
            (p.determined ? std::string() : " (" + Say(kFitNotDetermined) + ")") + '\n';
  }
  // The divisor is at least 1: chi2 12 with 8 degrees of freedom shows 1.5, while 0 degrees of
  // freedom shows chi2 itself instead of dividing by zero. This last line has no newline at its
  // end.
  text +=
      "chi2/" + Say(kFitDegreesOfFreedom) + " = " +
      FormatNumber(NumberPattern::Scientific, result.chi2 / std::max(1, result.degreesOfFreedom),
                   separator) +
      ", RMS (ln) = " + FormatNumber(NumberPattern::FiveDecimals, result.rmsLogResidual, separator);
  return text;
}
