/*
 * Runs a parameter fit and prints its report. The model is read first so the parameter names can
 * be checked against it, which keeps a wrong name (exit 2, with the usage) apart from unreadable
 * input (exit 1). The fit request is then read, solved with a progress callback, and formatted by
 * the chosen output format. The report reaches `out` only after the fit has converged.
 */
#include "cli/fit_command.h"

#include <cmath>
#include <iostream>

#include "base/error_text.h"
#include "base/exceptions.h"
#include "carrier/calculation_request.h"
#include "cli/progress_line.h"
#include "cli/sweep_command.h"
#include "cli/sweep_messages.h"
#include "fit/parameter_fit.h"
#include "number_texts/number_format.h"
#include "outputs/model_output.h"
#include "settings/fit_request.h"
#include "texts/request_texts.h"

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
  // Kept outside the try block because the request that holds the data is gone by the time the
  // report is formatted.
  bool measuredHall = false;
  try {
    FitRequest request = ReadFitRequest(options, options, separator);
    measuredHall = request.data.Hall();
    for (const std::string& notice : UnusedFitOptionNotices(options, request.data)) {
      err << notice << '\n';
    }
    // A fit that runs past two seconds says how far it has come, on a terminal.
    ProgressLine progress(err, &err == &std::cerr && StandardErrorIsTerminal());
    // Declared outside the callback so the count survives from one call to the next; the callback
    // holds it by reference.
    int evaluations = 0;
    request.keepGoing = [&progress, &evaluations] {
      ++evaluations;
      progress.Update([evaluations](double seconds) {
        return Say(kFitProgress, {std::to_string(evaluations), ShortestText(std::floor(seconds))});
      });
      // Returning true each time means the fit is never stopped from here.
      return true;
    };
    result = FitModel(request);
  } catch (const Exception& error) {
    err << ErrorBoxText(error.ShownMessage()) << '\n';
    return kExitFailure;
  }
  if (!result.Converged()) {
    err << FitNotConvergingText(result, separator) << '\n';
    return kExitFailure;
  }
  out << options.format->fit(result, measuredHall, separator);
  if (!out.flush()) {
    err << Say(kCannotPrintFit) << '\n';
    return kExitFailure;
  }
  // Warnings follow the flushed report, so a failed print ends with its own message alone.
  for (const std::string& warning : result.warnings) err << warning << '\n';
  return kExitSuccess;
}
