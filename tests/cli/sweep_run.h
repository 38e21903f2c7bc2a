#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "base/language.h"
#include "cli/sweep_command.h"

// carrier-sweep run in the test's process: its status and what it printed.
struct CommandResult {
  int status;
  std::string out;
  std::string err;
};

inline CommandResult RunCommand(const std::vector<std::string>& arguments,
                                RegionalEnvironment environment = {}) {
  std::ostringstream out, err;
  const int status = RunSweepCommand(arguments, environment, out, err);
  SetLanguage(Language::Japanese);
  return {status, out.str(), err.str()};
}
