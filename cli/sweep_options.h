#pragma once

#include <optional>
#include <string>
#include <vector>

#include "carrier/calculation.h"

enum class OutputFormat { Table, Csv, Json };

// The options of the general model, as texts: numbers are read once the separator is known.
struct ModelOptions {
  std::optional<std::string> material;
  std::optional<std::string> statistics;
  std::optional<std::string> gD, gA;             // degeneracies of the first donor and acceptor
  std::vector<std::string> donors, acceptors;    // further species, "DE:N" or "DE:N:G"
  std::optional<std::string> temperatures;       // "FROM:TO:STEP"
  bool Given() const {
    return material || statistics || gD || gA || !donors.empty() || !acceptors.empty() ||
           temperatures;
  }
};

struct SweepOptions {
  InputTexts inputs = StartUpInputTexts();
  std::optional<std::string> separator;  // overrides the regional setting
  std::optional<std::string> openPath;   // load this result file instead of calculating
  std::optional<std::string> savePath;   // write the table to this result file
  ModelOptions model;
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
