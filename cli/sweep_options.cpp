/*
 * Builds the sweep tool's command line as a table of options whose setters write straight into one
 * SweepOptions, then checks which options may stand together. ParseSweepOptions makes the struct
 * and its table, and ParseSweepArguments runs the arguments through the table before it looks at
 * the fields. Setters and checks both answer with a text, where empty means accepted. The setters
 * hold references, so the struct must outlive the table and stay in place while the table is in
 * use.
 */
#include "cli/sweep_options.h"

#include "cli/sweep_messages.h"
#include "settings/language_option.h"
#include "texts/model_texts.h"

namespace {

// The setter ignores the text it is passed and can only turn the field on, so repeating a flag
// changes nothing. The empty string after the name stands where TextOption puts its value name.
CommandOption Flag(std::string name, OptionHelp help, bool& field) {
  return {std::move(name), "", std::move(help), [&field](const std::string&) {
            field = true;
            return std::string();
          }};
}

// An option that keeps its value's text, shown in the usage as `valueName`.
CommandOption TextOption(std::string name, std::string valueName, OptionHelp help,
                         std::optional<std::string>& field) {
  // The setter copies the text into the field, so the text need not outlive the call, and a later
  // call replaces an earlier value. Nothing is refused or converted here: even an empty text makes
  // the optional hold a value, and the combination checks then count the option as given.
  return {std::move(name), std::move(valueName), std::move(help), [&field](const std::string& v) {
            field = v;
            return std::string();
          }};
}

CommandOption PathOption(std::string name, OptionHelp help, std::optional<std::string>& field) {
  return TextOption(std::move(name), "FILE", std::move(help), field);
}

// --resistivity or --resistivity-of, with --dopant (and the language, the separator) only.
std::string ResistivityOptionsProblem(const SweepOptions& options) {
  // With neither option there is nothing to check, and a --dopant on its own is left alone here.
  if (!options.resistivity && !options.resistivityOf) return {};
  ModelTexts others = options.model;
  // The dopant is taken out of a copy so that Given() answers for the rest of the model only.
  // erase returns how many entries it removed: 1 with --dopant boron, which makes dopantGiven
  // true, and 0 without the option.
  const bool dopantGiven = others.numbers.erase("dopant") > 0;
  if ((options.resistivity && options.resistivityOf) || options.inputGiven || others.Given() ||
      options.openPath || options.savePath || options.dataPath || options.scan ||
      options.defectsPath || options.format != &DefaultOutputFormat()) {
    return Say(kResistivityWithOthers);
  }
  // Tested after the conflicts, so --resistivity together with --open is told about the
  // combination and not about the lacking --dopant.
  if (!dopantGiven) return Say(kResistivityNeedsDopant);
  return {};
}

}  // namespace

// A new option takes a field in SweepOptions, an entry here and, where it excludes or needs
// others, a check in ParseSweepArguments; with the entry alone it would be accepted next to
// everything.
OptionTable SweepOptionTable(SweepOptions& options) {
  OptionTable table = CalculationOptionTable(options);
  table.push_back(PathOption("open", kHelpOpen, options.openPath));
  table.push_back(PathOption("save", kHelpSave, options.savePath));
  table.push_back(PathOption("defects", kHelpDefects, options.defectsPath));
  table.push_back(TextOption("quench-from", "T", kHelpQuenchFrom, options.quenchFrom));
  table.push_back(
      TextOption("scan-defect", "NAME=KIND:FROM:TO:COUNT", kHelpScanDefect, options.scanDefect));
  table.push_back(TextOption("intrinsic-from", "T", kHelpIntrinsicFrom, options.intrinsicFrom));
  table.push_back(TextOption("resistivity", "RHO", kHelpResistivity, options.resistivity));
  table.push_back(TextOption("resistivity-of", "N", kHelpResistivityOf, options.resistivityOf));
  table.push_back(Flag("quiet-overflow", kHelpQuietOverflow, options.quietOverflow));
  table.push_back({"format", "F", OptionHelp(kHelpFormat, OutputFormatList()),
                   [&options](const std::string& v) {
                     const OutputFormat* format = FindOutputFormat(v);
                     // The values go in by number: %1 is the word given and %2 the list of
                     // accepted names. An unknown name returns before the assignment, so this
                     // setter cannot leave options.format null.
                     if (format == nullptr) return Say(kUnknownFormat, {v, OutputFormatNames()});
                     options.format = format;
                     return std::string();
                   }});
  AppendFitOptions(table, options);
  table.push_back(ScanOption(options));
  table.push_back(TemperatureOption(options, kHelpScanTemperature));
  table.push_back(LanguageOption());
  table.push_back(Flag("help", kHelpHelp, options.help));
  table.push_back(Flag("list-materials", kHelpListMaterials, options.listMaterials));
  table.push_back(Flag("version", kHelpVersion, options.version));
  return table;
}

std::string SweepUsageText(const OptionTable& table, Language language) {
  return SayIn(language, kSweepUsageHead) + OptionHelpText(table, language) +
         SayIn(language, kUsageTail);
}

std::string SweepUsageText() {
  // Nothing is ever parsed into this struct; it exists because the setters in the table need
  // fields to refer to.
  SweepOptions unused;
  return SweepUsageText(SweepOptionTable(unused), CurrentLanguage());
}

// `options` is const here and still changes during the call, because ParseCommandLine runs setters
// of `table` that write to the same object. A table made for another struct would leave the checks
// looking at untouched defaults. From the fit options on, the checks do not stop at the first
// problem: each overwrites parsed.error, so the last one that applies is reported. With --open,
// --data and --scan together, the scan's message is set first and kOpenWithData then replaces it.
std::string ParseSweepArguments(const OptionTable& table, const std::vector<std::string>& arguments,
                                const SweepOptions& options) {
  if (std::string error = ParseCommandLine(table, arguments); !error.empty()) return error;
  ParsedSweepOptions parsed;
  parsed.error = ModelTextsProblem(options.model);
  // Returns at once, unlike the checks below, so a problem in the model's texts is never replaced
  // by a message about combinations.
  if (!parsed.error.empty()) return parsed.error;
  if (std::string problem = FitOptionsProblem(options); !problem.empty()) {
    parsed.error = problem;
  }
  if (std::string problem = ScanOptionsProblem(options, options.model); !problem.empty()) {
    parsed.error = problem;
  }
  // --scan-defect also works at a single temperature, so either kind of scan justifies
  // --temperature.
  if (options.temperature && !options.scan && !options.scanDefect) {
    parsed.error = Say(kTemperatureWithoutScan);
  }
  if (options.scan && (options.openPath || options.dataPath)) {
    parsed.error = Say(kScanWithOpenOrData);
  }
  if (options.openPath && options.dataPath) {
    parsed.error = Say(kOpenWithData);
  }
  // --open is not in this condition: a table loaded from one file may be saved to another.
  if (options.savePath && (options.dataPath || options.scan)) {
    parsed.error = Say(kSaveWithDataOrScan);
  }
  // Compares addresses, not names. Writing out the default format passes only because
  // FindOutputFormat is expected to return the very object that DefaultOutputFormat refers to; a
  // copy would count as another format.
  if (options.openPath && options.format != &DefaultOutputFormat()) {
    parsed.error = Say(kOpenOnlyAsTable);
  }
  if (options.openPath && (options.inputGiven || options.model.Given())) {
    parsed.error = Say(kOpenWithInputs);
  }
  if ((options.quenchFrom || options.scanDefect) && !options.defectsPath) {
    parsed.error = Say(kQuenchWithoutDefects);
  }
  if (options.defectsPath) {
    // The two temperature settings are the only parts of the model that a defect system accepts,
    // so they are cleared in a copy before Given() is asked about the rest. The caller's model
    // keeps them for the calculation.
    ModelTexts others = options.model;
    others.temperatures.reset();
    others.temperatureList.reset();
    if (options.inputGiven || others.Given() || options.openPath || options.savePath ||
        options.dataPath || options.scan) {
      parsed.error = Say(kDefectsWithOthers);
    }
  }
  // Needs --data and no fit parameters, since the point-by-point analysis is what uses this
  // temperature.
  if (options.intrinsicFrom && (!options.dataPath || !options.fitParameters.empty())) {
    parsed.error = Say(kIntrinsicWithoutAnalysis);
  }
  if (std::string problem = ResistivityOptionsProblem(options); !problem.empty()) {
    parsed.error = problem;
  }
  return parsed.error;
}

ParsedSweepOptions ParseSweepOptions(const std::vector<std::string>& arguments) {
  ParsedSweepOptions parsed;
  // The table is a temporary that is gone when this statement ends, so no setter still refers to
  // parsed.options when the struct is returned.
  parsed.error = ParseSweepArguments(SweepOptionTable(parsed.options), arguments, parsed.options);
  return parsed;
}
