#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One command-line option: its name, the word its value is shown as in the usage ("" for a flag,
// which takes no value), its help line, and what it does with its value. `take` returns an error
// text for a malformed value, or "" when it took it. The table of a program drives its parsing,
// its --help and the check that its manual page lists every option.
struct CommandOption {
  std::string name;       // without the leading "--"
  std::string valueName;  // "TEXT", "FILE", ...; empty for a flag
  std::string help;
  std::function<std::string(const std::string& value)> take;
};

using OptionTable = std::vector<CommandOption>;

// Reads "--name VALUE", "--name=VALUE" and flags "--name". The word after an option that takes a
// value is always its value, even when it begins with "-". Returns a usage error's text, or "".
std::string ParseCommandLine(const OptionTable& table, const std::vector<std::string>& arguments);

// The value the arguments give option `name` (the last one, read as ParseCommandLine reads them),
// without taking any; nothing when it is not given or the arguments cannot be read that far.
std::optional<std::string> FindOptionValue(const OptionTable& table,
                                           const std::vector<std::string>& arguments,
                                           std::string_view name);

// The options' help, one per line (a long one continues on the next), each ended by a line break:
//   "  --name VALUE  help"
std::string OptionHelpText(const OptionTable& table);
