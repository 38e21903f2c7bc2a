#pragma once

#include <optional>
#include <string>
#include <vector>

#include "outputs/output_formats.h"
#include "settings/calculation_options.h"
#include "settings/fit_options.h"
#include "settings/scan_options.h"

// ScanOptions: a scan of one input at one temperature instead of a sweep over temperatures.
struct SweepOptions : CalculationOptions, FitOptions, ScanOptions {
  std::optional<std::string> openPath;     // load this result file instead of calculating
  std::optional<std::string> savePath;     // write the table to this result file
  std::optional<std::string> defectsPath;  // solve this defect system instead
  std::optional<std::string> quenchFrom;   // K: its totals frozen at this temperature
  std::optional<std::string> scanDefect;   // NAME=KIND:FROM:TO:COUNT: a species' total scanned
  // Silicon's resistivity converted to its dopant density, or a density to its resistivity.
  std::optional<std::string> resistivity, resistivityOf;
  // K: the analysis of Hall data takes the gap from the conductivity from this temperature up.
  std::optional<std::string> intrinsicFrom;
  const OutputFormat* format = &DefaultOutputFormat();
  bool help = false;
  bool version = false;
  bool listMaterials = false;
  bool quietOverflow = false;  // one summary line instead of every overflow report
};

struct ParsedSweepOptions {
  SweepOptions options;
  std::string error;  // empty when the arguments were understood
};

// carrier-sweep's options, writing into `options`: the calculation's, then its own.
OptionTable SweepOptionTable(SweepOptions& options);

// Reads the arguments by SweepOptionTable. --open does not go with the inputs of a calculation
// nor with --data; --data and --fit-params go together.
ParsedSweepOptions ParseSweepOptions(const std::vector<std::string>& arguments);

// Reads the arguments by `table` (made by SweepOptionTable for `options`) and checks how the
// options combine; the usage error's text, or "".
std::string ParseSweepArguments(const OptionTable& table, const std::vector<std::string>& arguments,
                                const SweepOptions& options);

// The usage text with every option of the table, in `language`, ending in a line break; without
// a table, of a table made for it, in the language in force.
std::string SweepUsageText(const OptionTable& table, Language language);
std::string SweepUsageText();
