#pragma once

#include <optional>
#include <string>
#include <vector>

#include "carrier/calculation.h"
#include "carrier/model_calculation.h"

enum class OutputFormat { Table, Csv, Json };

struct SweepOptions {
  InputTexts inputs = StartUpInputTexts();
  std::optional<std::string> separator;  // overrides the regional setting
  std::optional<std::string> openPath;   // load this result file instead of calculating
  std::optional<std::string> savePath;   // write the table to this result file
  ModelTexts model;
  OutputFormat format = OutputFormat::Table;
  bool help = false;
  bool version = false;
  bool quietOverflow = false;  // one summary line instead of every overflow report
};

struct ParsedSweepOptions {
  SweepOptions options;
  std::string error;  // empty when the arguments were understood
};

// Reads "--name TEXT" and "--name=TEXT" for dED1, ND1, dEA1, NA1, separator, open and save,
// "--help" and "--version". --open does not go with the inputs of a calculation.
// The word after an option is always its value, even when it begins with "-".
ParsedSweepOptions ParseSweepOptions(const std::vector<std::string>& arguments);

// The short usage text, ending in a line break.
std::string SweepUsageText();
