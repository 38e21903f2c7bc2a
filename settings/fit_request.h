#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fit/parameter_fit.h"
#include "settings/calculation_options.h"
#include "settings/fit_options.h"

// The fit the options ask for: the model the calculation options describe (as a calculation
// reads them), the measured data of --data, the names of --fit-params, the start and the fit's
// settings, read with the separator in force. Throws what reading them throws (EConvertError,
// EInvalidModel, EInOutError); the names are not checked here (FitParametersProblem).
FitRequest ReadFitRequest(const CalculationOptions& calculation, const FitOptions& fit,
                          std::string_view separator);

// The options a fit of these data leaves unused, a line each: the sample (--current, --field,
// --thickness) unless the data are a Hall voltage, the mobility ratio unless they are Hall
// coefficients.
std::vector<std::string> UnusedFitOptionNotices(const FitOptions& fit, const MeasuredData& data);

// The fit's report in a few lines, for a chart's note: each parameter "name = value ± error unit"
// (the ones the data do not determine marked), then chi2 / dof and the RMS of the log residuals.
std::string FitNoteText(const FitResult& result, std::string_view separator);

// What a fit that does not converge says: its status, then the last values it reached, a
// parameter a line (name, value, unit, tab-separated).
std::string FitNotConvergingText(const FitResult& result, std::string_view separator);
