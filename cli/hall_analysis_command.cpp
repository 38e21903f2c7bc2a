/*
 * Analyses Hall data without a fit. Reading, analysis and formatting all sit in one function
 * handed to PrintMadeText, which prints the text it returns and yields the exit code.
 */
#include "cli/hall_analysis_command.h"

#include "cli/command_output.h"
#include "cli/sweep_messages.h"
#include "number_texts/number_parse.h"
#include "settings/fit_request.h"

int RunHallAnalysisCommand(const SweepOptions& options, std::string_view separator,
                           std::ostream& out, std::ostream& err) {
  const auto make = [&] {
    const FitRequest request = ReadFitRequest(options, options, separator);
    for (const std::string& notice : UnusedFitOptionNotices(options, request.data)) {
      err << notice << '\n';
    }
    HallAnalysis analysis;
    analysis.points = AnalyseHallData(request.data, request.hall.hallFactor);
    // Left empty without --intrinsic-from, which leaves the start of the intrinsic range to
    // GapFromConductivity.
    std::optional<double> from;
    if (options.intrinsicFrom) from = ParseDouble(*options.intrinsicFrom, separator);
    analysis.gap = GapFromConductivity(request.data, from);
    return options.format->hallAnalysis(analysis, separator);
  };
  return PrintMadeText(make, kCannotPrintTable, out, err);
}
