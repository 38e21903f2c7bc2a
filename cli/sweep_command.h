#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "number_texts/results_table.h"

// The regional setting as the environment names it; nullptr for a variable that is not set.
struct RegionalEnvironment {
  const char* lcAll = nullptr;
  const char* lcNumeric = nullptr;
  const char* lang = nullptr;
};

// Exit statuses of carrier-sweep.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;  // the calculation ended with an error, or output failed
inline constexpr int kExitUsage = 2;

// carrier-sweep: computes the table from the input texts (or loads a result file), optionally
// saves it, and prints it to `out`. Overflow
// reports and errors go to `err`, errors as the error box words them.
int RunSweepCommand(const std::vector<std::string>& arguments,
                    const RegionalEnvironment& environment, std::ostream& out, std::ostream& err);
