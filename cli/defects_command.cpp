/*
 * Solves a defect system read from a file and prints the results as a table. The system may first
 * be quenched; then either one species' total is scanned at a single temperature, or the system is
 * solved at each temperature asked. All of this runs inside the function given to PrintMadeText,
 * so errors in reading, parsing or solving end as its message and status. The caller must have set
 * the defects path and the format.
 */
#include "cli/defects_command.h"

#include <cmath>

#include "base/error_text.h"
#include "base/exceptions.h"
#include "cli/command_output.h"
#include "cli/sweep_command.h"
#include "cli/sweep_messages.h"
#include "defects/defect_file.h"
#include "number_texts/number_parse.h"
#include "number_texts/text_fields.h"
#include "outputs/defect_report.h"
#include "settings/calculation_options.h"
#include "texts/model_texts.h"

namespace {

// The temperatures asked: the grid or list given, else the file's.
std::vector<double> Temperatures(const SweepOptions& options, const DefectSystem& system,
                                 std::string_view separator) {
  if (!options.model.temperatures && !options.model.temperatureList) return {system.temperature};
  // Carries over the temperature texts alone, so other model options have no effect here; of the
  // model that is read, just the grid is used.
  ModelTexts grid;
  grid.temperatures = options.model.temperatures;
  grid.temperatureList = options.model.temperatureList;
  return GridTemperatures(ReadCarrierModel(StartUpInputTexts(), grid, separator).grid);
}

// --scan-defect NAME=KIND:FROM:TO:COUNT: the species and its totals, both ends included.
std::pair<std::size_t, std::vector<double>> ReadDefectScan(const std::string& text,
                                                           const DefectSystem& system,
                                                           std::string_view separator) {
  // In "X=log:1e14:1e18:5" the name is X. Without "=" the field list stays empty and fails the
  // size check below, before the name is cut out.
  const std::size_t equals = text.find('=');
  const std::vector<std::string> fields = equals == std::string::npos
                                              ? std::vector<std::string>()
                                              : ColonFields(text.substr(equals + 1));
  if (fields.size() != 4 || (fields[0] != "lin" && fields[0] != "log")) {
    throw ETextForm(Say(kScanDefectForm, {text}));
  }
  const std::string name = text.substr(0, equals);
  // Ends at the first species with this name, or at the size of the list when there is none.
  std::size_t species = 0;
  while (species < system.species.size() && system.species[species].name != name) ++species;
  if (species == system.species.size()) throw EInvalidModel(Say(kScanDefectUnknown, {name}));
  const double from = ParseDouble(fields[1], separator), to = ParseDouble(fields[2], separator);
  const double count = ParseDouble(fields[3], separator);
  const bool log = fields[0] == "log";
  // The negated comparisons also refuse NaN. At least 2 points keep count - 1 from being zero, and
  // the upper limit keeps the count within int. A linear scan may start or end at 0, a logarithmic
  // one may not, as it needs the ratio of its ends.
  if (!(count >= 2) || count > 100000 || count != std::floor(count) || !(from >= 0) || !(to >= 0) ||
      !std::isfinite(from) || !std::isfinite(to) || (log && !(from > 0 && to > 0))) {
    throw EInvalidModel(Say(kScanDefectForm, {text}));
  }
  std::vector<double> totals;
  for (int i = 0; i < static_cast<int>(count); ++i) {
    // Runs from 0 to 1. With 1e14 to 1e18 in 5 points, f grows by 0.25 and each logarithmic step
    // multiplies by 10.
    const double f = i / (count - 1);
    totals.push_back(log ? from * std::pow(to / from, f) : from + f * (to - from));
  }
  return {species, totals};
}

}  // namespace

int RunDefectsCommand(const SweepOptions& options, std::string_view separator, std::ostream& out,
                      std::ostream& err) {
  const auto make = [&] {
    DefectSystem system = ReadDefectFile(*options.defectsPath);
    if (options.quenchFrom) {
      // Replaces the system before anything is solved, so the scan and the temperatures below both
      // work on the quenched one.
      system = QuenchedFrom(system, ParseDouble(*options.quenchFrom, separator));
    }
    DefectRows rows;
    if (options.scanDefect) {
      const auto [species, totals] = ReadDefectScan(*options.scanDefect, system, separator);
      // A scan takes one temperature and ignores the grid; the single temperature option is in
      // turn used only by a scan.
      const double T =
          options.temperature ? ParseDouble(*options.temperature, separator) : system.temperature;
      rows.rows = ScanDefectSpecies(system, species, totals, T);
      rows.scannedSpecies = system.species[species].name;
      rows.scanned = totals;
    } else {
      for (double T : Temperatures(options, system, separator)) {
        rows.rows.push_back(SolveDefectSystem(system, T));
      }
    }
    return options.format->defects(system, rows, separator);
  };
  return PrintMadeText(make, kCannotPrintTable, out, err);
}
