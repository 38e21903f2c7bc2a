/*
 * Parses long options against a table, looks one option up ahead of the full parse, and lays out
 * the help. ParseCommandLine calls each option's `take` in command-line order and stops at the
 * first error, whose text it returns; an empty string means success. FindOptionValue walks the
 * arguments by the same rules but calls no `take`, so it changes nothing. The two loops must agree
 * on which arguments are values, or the lookup could mistake a value for an option.
 */
#include "cli/option_table.h"

#include <optional>

#include "base/messages.h"

namespace {

const CommandOption* Find(const OptionTable& table, std::string_view name) {
  for (const CommandOption& option : table) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

}  // namespace

std::string ParseCommandLine(const OptionTable& table, const std::vector<std::string>& arguments) {
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string& argument = arguments[index];
    if (!argument.starts_with("--")) return Say(kUnknownArgument, {argument});
    std::string name = argument.substr(2);
    std::optional<std::string> value;
    // Only the first "=" splits, so "--scan=ND1=lin:1:2:3" gives the name "scan" and the value
    // "ND1=lin:1:2:3". "--data=" gives an empty value, which still counts as given.
    if (const std::size_t equals = name.find('='); equals != std::string::npos) {
      value = name.substr(equals + 1);
      name.resize(equals);
    }
    const CommandOption* option = Find(table, name);
    if (option == nullptr) return Say(kUnknownOption, {name});
    if (option->valueName.empty()) {
      if (value) return Say(kOptionTakesNoValue, {name});
      if (std::string error = option->take({}); !error.empty()) return error;
      continue;
    }
    if (!value) {
      if (index + 1 == arguments.size()) return Say(kOptionWithoutValue, {argument});
      // The next argument is taken whatever it looks like, even when it starts with "--".
      value = arguments[++index];
    }
    // Options before a failing one have already been stored, so the caller should not use them
    // after an error.
    if (std::string error = option->take(*value); !error.empty()) return error;
  }
  return {};
}

std::optional<std::string> FindOptionValue(const OptionTable& table,
                                           const std::vector<std::string>& arguments,
                                           std::string_view name) {
  std::optional<std::string> found;
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string& argument = arguments[index];
    // Anything malformed ends the search with what was found so far; reporting the error is left
    // to ParseCommandLine.
    if (!argument.starts_with("--")) return found;
    std::string option = argument.substr(2);
    std::optional<std::string> value;
    if (const std::size_t equals = option.find('='); equals != std::string::npos) {
      value = option.substr(equals + 1);
      option.resize(equals);
    }
    const CommandOption* known = Find(table, option);
    if (known == nullptr) return found;
    if (known->valueName.empty()) continue;
    if (!value) {
      if (index + 1 == arguments.size()) return found;
      value = arguments[++index];
    }
    // No early return: a later occurrence replaces an earlier one.
    if (option == name) found = value;
  }
  return found;
}

std::string OptionHelpText(const OptionTable& table) {
  constexpr std::size_t kHelpColumn = 24;
  std::string text;
  for (const CommandOption& option : table) {
    std::string head = "  --" + option.name;
    if (!option.valueName.empty()) head += " " + option.valueName;
    text += head;
    // Help text starts at column 24 with at least two spaces before it. "  --data FILE" is 13
    // characters and gets 11 spaces; a head longer than 22 puts its help on the next line.
    if (head.size() + 2 > kHelpColumn) {
      text += "\n" + std::string(kHelpColumn, ' ');
    } else {
      text += std::string(kHelpColumn - head.size(), ' ');
    }
    text += option.help + "\n";
  }
  return text;
}
