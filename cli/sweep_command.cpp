/*
 * Takes the command line from its arguments to an exit code. The language is chosen first, then
 * the options are parsed, and requests for information are answered before any calculation is set
 * up. The remaining work goes to one command, picked by which options are present, with the
 * temperature table as the default. Each path returns its own exit code, and results go to `out`
 * while notices and errors go to `err`.
 */
#include "cli/sweep_command.h"

#include "base/error_text.h"
#include "base/exceptions.h"
#include "base/version.h"
#include "carrier/calculation_request.h"
#include "carrier/gsl_error_handler.h"
#include "carrier/material_catalog.h"
#include "cli/defects_command.h"
#include "cli/fit_command.h"
#include "cli/hall_analysis_command.h"
#include "cli/resistivity_command.h"
#include "cli/scan_command.h"
#include "cli/sweep_messages.h"
#include "cli/sweep_options.h"
#include "number_texts/number_format.h"
#include "number_texts/regional_separator.h"
#include "number_texts/result_file.h"
#include "outputs/model_output.h"
#include "settings/language_option.h"
#include "settings/material_list.h"
#include "texts/request_texts.h"
#include "texts/table_calculation.h"

namespace {

// --help, --version or --list-materials: what it asks for, printed.
int PrintInformation(const SweepOptions& options, const OptionTable& table, std::ostream& out,
                     std::ostream& err) {
  // When several of these are given, --help comes before --list-materials, and --version is last.
  if (options.help) {
    out << SweepUsageText(table, CurrentLanguage());
  } else if (options.listMaterials) {
    try {
      const MaterialCatalog catalog = LoadMaterialCatalog(options.model.materialFiles);
      for (const std::string& notice : catalog.Notices()) err << notice << '\n';
      out << MaterialListText(catalog);
    } catch (const Exception& error) {
      err << error.what() << '\n';
      return kExitFailure;
    }
  } else {
    out << "carrier-sweep " << kCarrierVersion << '\n';
  }
  // The flush brings out a write error that buffering would hide, such as a full disk, so that it
  // changes the exit code.
  if (out.flush()) return kExitSuccess;
  err << Say(options.help            ? kCannotPrintUsage
             : options.listMaterials ? kCannotPrintMaterials
                                     : kCannotPrintVersion)
      << '\n';
  return kExitFailure;
}

// The temperature table of the model the options describe (or of --open's file), printed and
// saved as they ask.
int PrintTemperatureTable(const SweepOptions& options, const std::string& separator,
                          std::ostream& out, std::ostream& err) {
  ResultsTable table;
  // Written before either branch, so the heading is in place whether the rows come from a file or
  // from a calculation.
  WriteHeadingRow(table);
  long overflows = 0;
  // With --quiet-overflow, the count of the reports, also when an error ends the run.
  const auto reportOverflowCount = [&] {
    if (overflows > 0) err << OverflowCountNotice(overflows) << '\n';
  };
  // Called once per overflow. Three overflows print three messages, or with --quiet-overflow a
  // single notice with the count 3; without that option the counter stays 0 and the notice is
  // never printed.
  const OverflowReport report = [&] {
    if (options.quietOverflow) {
      ++overflows;
    } else {
      err << kExpOverflowText << '\n';
    }
  };
  // The text is collected here and printed only after everything in the try block has succeeded,
  // so an error leaves `out` empty.
  std::string output;
  std::string notice;
  try {
    if (options.openPath) {
      // A short read is only a warning: the table is still printed, and saved if asked.
      if (const std::optional<ShortRead> shortRead =
              OpenResultFile(*options.openPath, table, separator)) {
        err << ShortReadMessage(*options.openPath, *shortRead) << '\n';
      }
      output = ResultsTableText(table);
    } else {
      const CalculationRequest request =
          ReadCalculationRequest(options.inputs, options.model, separator);
      const CalculationResult result = RunCalculation(request, report);
      // Printing a calculated result does not use the table, so it is filled only for saving.
      if (options.savePath) WriteResultIntoTable(result, table, separator);
      output = options.format->sweep(result, separator);
      notice = CalculationNotice(result, separator);
    }
    // Serves both branches, so --open with --save writes the opened table to a new path. It runs
    // before printing, so a failed save prints no table.
    if (options.savePath) SaveResultFile(table, *options.savePath, separator);
  } catch (const Exception& error) {
    reportOverflowCount();
    err << ErrorBoxText(error.ShownMessage()) << '\n';
    return kExitFailure;
  }
  reportOverflowCount();
  out << output;
  if (!out.flush()) {
    err << Say(kCannotPrintTable) << '\n';
    return kExitFailure;
  }
  if (!notice.empty()) err << notice << '\n';
  return kExitSuccess;
}

}  // namespace

int RunSweepCommand(const std::vector<std::string>& arguments,
                    const RegionalEnvironment& environment, std::ostream& out, std::ostream& err) {
  // One table reads the language first, then every option in it; its help is said in the
  // language chosen.
  SweepOptions options;
  // The table's entries write into `options`, so that object has to stay in place until parsing is
  // done.
  const OptionTable table = SweepOptionTable(options);
  // Must come before the full parse, so that even an error in the first argument is worded in the
  // chosen language.
  if (const std::string error = ChooseLanguage(table, arguments); !error.empty()) {
    err << "carrier-sweep: " << error << '\n' << SweepUsageText(table, CurrentLanguage());
    return kExitUsage;
  }
  if (const std::string error = ParseSweepArguments(table, arguments, options); !error.empty()) {
    err << "carrier-sweep: " << error << '\n' << SweepUsageText(table, CurrentLanguage());
    return kExitUsage;
  }
  if (options.help || options.version || options.listMaterials) {
    return PrintInformation(options, table, out, err);
  }

  // GSL's default error handler aborts the process, so it has to be replaced before any command
  // calculates.
  UseGslWithoutAbort();
  // An explicit separator overrides the one derived from the locale variables.
  const std::string separator = options.separator.value_or(
      RegionalDecimalSeparator(environment.lcAll, environment.lcNumeric, environment.lang));
  // The order of these tests decides between options given together: --data comes before --scan,
  // then --defects, then the resistivity conversions. Data without parameter names means a
  // point-by-point analysis, so the fit below always has at least one name.
  if (options.dataPath && options.fitParameters.empty()) {
    return RunHallAnalysisCommand(options, separator, out, err);
  }
  if (options.dataPath) return RunFitCommand(options, separator, out, err);
  if (options.scan) return RunScanCommand(options, separator, out, err);
  if (options.defectsPath) return RunDefectsCommand(options, separator, out, err);
  if (options.resistivity || options.resistivityOf) {
    return RunResistivityCommand(options, separator, out, err);
  }
  return PrintTemperatureTable(options, separator, out, err);
}
