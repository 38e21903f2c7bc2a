#include "cli/hall_analysis_command.h"

#include "base/error_text.h"
#include "base/exceptions.h"
#include "cli/sweep_command.h"
#include "cli/sweep_messages.h"
#include "number_texts/number_parse.h"
#include "settings/fit_request.h"

int RunHallAnalysisCommand(const SweepOptions& options, std::string_view separator,
                           std::ostream& out, std::ostream& err) {
  std::string text;
  try {
    const FitRequest request = ReadFitRequest(options, options, separator);
    for (const std::string& notice : UnusedFitOptionNotices(options, request.data)) {
      err << notice << '\n';
    }
    HallAnalysis analysis;
    analysis.points = AnalyseHallData(request.data, request.hall.hallFactor);
    std::optional<double> from;
    if (options.intrinsicFrom) from = ParseDouble(*options.intrinsicFrom, separator);
    analysis.gap = GapFromConductivity(request.data, from);
    text = options.format->hallAnalysis(analysis, separator);
  } catch (const Exception& error) {
    err << ErrorBoxText(error.ShownMessage()) << '\n';
    return kExitFailure;
  }
  out << text;
  if (!out.flush()) {
    err << Say(kCannotPrintTable) << '\n';
    return kExitFailure;
  }
  return kExitSuccess;
}
