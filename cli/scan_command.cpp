/*
 * Solves the model at one temperature for a series of values of one input. Reading is split into
 * two try blocks because their failures differ: a bad model or temperature exits with 1 and an
 * error box, a bad scan with 2 and the usage. The scan itself runs last, inside the function
 * passed to PrintMadeText.
 */
#include "cli/scan_command.h"

#include "base/error_text.h"
#include "base/exceptions.h"
#include "carrier/calculation_request.h"
#include "carrier/model_scan.h"
#include "cli/command_output.h"
#include "cli/sweep_command.h"
#include "cli/sweep_messages.h"
#include "number_texts/number_format.h"
#include "number_texts/number_parse.h"
#include "outputs/model_output.h"
#include "texts/request_texts.h"
#include "texts/scan_texts.h"

int RunScanCommand(const SweepOptions& options, std::string_view separator, std::ostream& out,
                   std::ostream& err) {
  CarrierModel model;
  double T = kDefaultOneTemperature;
  try {
    model = ReadCalculationRequest(options.inputs, options.model, separator).model;
    if (options.temperature) T = ParseDouble(*options.temperature, separator);
  } catch (const Exception& error) {
    err << ErrorBoxText(error.ShownMessage()) << '\n';
    return kExitFailure;
  }
  ScanRange range;
  try {
    range = ReadScanRange(*options.scan, separator);
    if (std::string problem = ModelParameterProblem(model, range.parameter.name);
        !problem.empty()) {
      // Thrown only to reach the handler below, so an input the model lacks is reported just like
      // an unreadable range.
      throw EInvalidModel(problem);
    }
  } catch (const Exception& error) {
    err << "carrier-sweep: " << error.ShownMessage() << '\n' << SweepUsageText();
    return kExitUsage;
  }
  return PrintMadeText(
      [&] { return options.format->scan(model, range, RunScan(model, range, T), separator); },
      kCannotPrintScan, out, err);
}
