#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/language.h"
#include "base/message.h"

// An option's help: a message in both languages, with its one parameter where it has one, said
// in the language the usage is printed in; so that a table built before the language is chosen
// (from --lang among the arguments it reads) prints its help in that language.
class OptionHelp {
 public:
  OptionHelp() = default;                                // none
  OptionHelp(const MessageKind& kind) : kind_(&kind) {}  // NOLINT: a help is its message
  OptionHelp(const MessageKind& kind, std::string parameter)
      : kind_(&kind), parameter_(std::move(parameter)) {}
  std::string In(Language language) const;

 private:
  const MessageKind* kind_ = nullptr;
  std::optional<std::string> parameter_;
};

// One command-line option: its name, the word its value is shown as in the usage ("" for a flag,
// which takes no value), its help line, and what it does with its value. `take` returns an error
// text for a malformed value, or "" when it took it. The table of a program drives its parsing,
// its --help and the check that its manual page lists every option.
struct CommandOption {
  std::string name;       // without the leading "--"
  std::string valueName;  // "TEXT", "FILE", ...; empty for a flag
  OptionHelp help;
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
std::string OptionHelpText(const OptionTable& table, Language language);
