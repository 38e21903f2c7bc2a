#pragma once

#include <optional>
#include <string>
#include <vector>

#include "settings/fit_setting_table.h"
#include "settings/option_table.h"

// What both programs take to fit the model to measured data: --data FILE --fit-params NAMES
// [--fit-start given|data], the options of the fit's settings, [--current I --field B
// --thickness D].
struct FitOptions {
  std::optional<std::string> dataPath;
  std::vector<std::string> fitParameters;  // dED1, ND1, ... as named
  bool fitStartFromData = false;
  bool fitStartGiven = false;  // --fit-start was given (either way)
  // The settings of the fit's table (fit_setting_table.h), their texts by key, read with the
  // separator in force.
  FitSettingTexts settings;
  // The sample a Hall voltage is measured on.
  std::optional<std::string> current, field, thickness, length, width;
};

// Appends the options of FitOptions to `table`, writing into `options`.
void AppendFitOptions(OptionTable& table, FitOptions& options);

// How the fit options combine: --fit-params, --fit-start and each fit setting want --data (a
// setting that draws the model alone not on carrier --plot's Hall chart). "" when they go
// together. With `hallChart` (carrier --plot --chart hall) --mobility-ratio also draws the model
// alone. (--data without --fit-params is carrier-sweep's analysis of Hall data point by point.)
std::string FitOptionsProblem(const FitOptions& options, bool hallChart = false);
