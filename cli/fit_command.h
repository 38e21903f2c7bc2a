#pragma once

#include <ostream>

#include "cli/sweep_options.h"
#include "fit/parameter_fit.h"
#include "outputs/fit_report.h"

// carrier-sweep --data FILE --fit-params NAMES: fits the model the other options describe to
// the measured data and prints the report:
//   table: parameter, value, standard error and unit, tab-separated, a parameter the data do not
//          determine marked and named in a sentence below; then chi2, the degrees of freedom, the
//          RMS of the log residuals and the iterations;
//   csv:   T_K,data_cm3,model_cm3,residual, the fitted model at the data's temperatures;
//   json:  {"fit": {...}, "model": {...}, "rows": [...]}.
// Returns 0 for a converged fit; 1 for a file or model that cannot be read or a fit that did not
// converge (the reason on `err`, nothing on `out`); 2 for parameter names the model does not
// have (with the usage).
int RunFitCommand(const SweepOptions& options, std::string_view separator, std::ostream& out,
                  std::ostream& err);
