#include "cli/defects_command.h"

#include "base/error_text.h"
#include "base/exceptions.h"
#include "cli/sweep_command.h"
#include "cli/sweep_messages.h"
#include "defects/defect_file.h"
#include "settings/calculation_options.h"
#include "texts/model_texts.h"

namespace {

// The temperatures asked: the grid or list given, else the file's.
std::vector<double> Temperatures(const SweepOptions& options, const DefectSystem& system,
                                 std::string_view separator) {
  if (!options.model.temperatures && !options.model.temperatureList) return {system.temperature};
  ModelTexts grid;
  grid.temperatures = options.model.temperatures;
  grid.temperatureList = options.model.temperatureList;
  return GridTemperatures(ReadCarrierModel(StartUpInputTexts(), grid, separator).grid);
}

}  // namespace

int RunDefectsCommand(const SweepOptions& options, std::string_view separator, std::ostream& out,
                      std::ostream& err) {
  std::string text;
  try {
    DefectSystem system = ReadDefectFile(*options.defectsPath);
    if (options.quenchFrom) {
      system = QuenchedFrom(system, ReadOptionNumber(*options.quenchFrom, separator));
    }
    std::vector<DefectSolution> rows;
    for (double T : Temperatures(options, system, separator)) {
      rows.push_back(SolveDefectSystem(system, T));
    }
    text = options.format->defects(system, rows, separator);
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
