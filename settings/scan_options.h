#pragma once

#include <optional>
#include <string>

#include "settings/option_table.h"
#include "texts/model_texts.h"

// A scan of one input at one temperature, as both programs take it:
//   --scan NAME=lin:FROM:TO:COUNT or NAME=log:FROM:TO:COUNT, --temperature T (300 unless given).
struct ScanOptions {
  std::optional<std::string> scan;
  std::optional<std::string> temperature;  // K
};

// K: a scan's temperature, and a distribution's, unless --temperature says otherwise.
inline constexpr double kDefaultOneTemperature = 300;

// The --scan option, its NAME checked to be an input of the model's form (dED1, ND1, ...).
CommandOption ScanOption(ScanOptions& options);
// --temperature, with the help text of the program that takes it.
CommandOption TemperatureOption(ScanOptions& options, OptionHelp help);

// What is wrong with a scan beside these model texts (a temperature grid), or "".
std::string ScanOptionsProblem(const ScanOptions& options, const ModelTexts& model);
