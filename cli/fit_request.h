#pragma once

#include <string_view>

#include "cli/calculation_options.h"
#include "cli/fit_options.h"
#include "fit/parameter_fit.h"

// The fit the options ask for: the model the calculation options describe (as a calculation
// reads them), the measured data of --data, the names of --fit-params, the start and r_H, read
// with the separator in force. Throws what reading them throws (EConvertError, EInvalidModel,
// EInOutError); the names are not checked here (FitParametersProblem).
FitRequest ReadFitRequest(const CalculationOptions& calculation, const FitOptions& fit,
                          std::string_view separator);

// The fit's report in a few lines, for a chart's note: each parameter "name = value ± error unit"
// (the ones the data do not determine marked), then chi2 / dof and the RMS of the log residuals.
std::string FitNoteText(const FitResult& result, std::string_view separator);
