/*
 * Reads command-line words against a table of options and prints that table's help. WalkArguments
 * is the one reader: ParseCommandLine has it call each option's `take`, while FindOptionValue only
 * has it note the values of one option, so both split the words alike. Because FindOptionValue
 * calls no `take`, it can run before the real parsing, as the choice of language does.
 */
#include "settings/option_table.h"

#include <optional>

#include "settings/settings_messages.h"

namespace {

// Matches the whole name; of two options with the same name the first wins. The pointer refers
// into the table, so it holds only while the table is unchanged.
const CommandOption* Find(const OptionTable& table, std::string_view name) {
  for (const CommandOption& option : table) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

}  // namespace

namespace {

// Walks the arguments as the options read them, handing each option and its value (nothing for
// a flag) to `visit`; stops at the first usage error (whose text it returns) or the first error
// `visit` returns.
template <class Visit>
std::string WalkArguments(const OptionTable& table, const std::vector<std::string>& arguments,
                          const Visit& visit) {
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string& argument = arguments[index];
    if (!argument.starts_with("--")) return Say(kUnknownArgument, {argument});
    std::string name = argument.substr(2);
    std::optional<std::string> value;
    // Splits at the first "=" only: "--scan=ND1=log:1:9:3" gives the name "scan" and the value
    // "ND1=log:1:9:3". "--name=" gives an empty value, which still counts as given.
    if (const std::size_t equals = name.find('='); equals != std::string::npos) {
      value = name.substr(equals + 1);
      name.resize(equals);
    }
    const CommandOption* option = Find(table, name);
    if (option == nullptr) return Say(kUnknownOption, {name});
    if (option->valueName.empty()) {
      if (value) return Say(kOptionTakesNoValue, {name});
    } else if (!value) {
      // Passes the word with its dashes, since this message does not write "--" itself as the
      // other option messages do.
      if (index + 1 == arguments.size()) return Say(kOptionWithoutValue, {argument});
      // Moves the loop's own index on, so the value is not read again as an option.
      value = arguments[++index];
    }
    // Options visited before an error have already taken their values; nothing is rolled back.
    if (std::string error = visit(*option, value); !error.empty()) return error;
  }
  return {};
}

}  // namespace

std::string ParseCommandLine(const OptionTable& table, const std::vector<std::string>& arguments) {
  return WalkArguments(table, arguments,
                       [](const CommandOption& option, const std::optional<std::string>& value) {
                         return option.take(value.value_or(std::string()));
                       });
}

std::optional<std::string> FindOptionValue(const OptionTable& table,
                                           const std::vector<std::string>& arguments,
                                           std::string_view name) {
  // The walk's error is dropped on purpose: with "--lang en --bogus" the result is still "en". A
  // later value replaces an earlier one, and a flag, having no value, is never found.
  std::optional<std::string> found;
  WalkArguments(table, arguments,
                [&](const CommandOption& option, const std::optional<std::string>& value) {
                  if (option.name == name && value) found = value;
                  return std::string();
                });
  return found;
}

std::string OptionHelp::In(Language language) const {
  if (kind_ == nullptr) return {};
  return parameter_ ? SayIn(language, *kind_, {*parameter_}) : SayIn(language, *kind_);
}

std::string OptionHelpText(const OptionTable& table, Language language) {
  constexpr std::size_t kHelpColumn = 24;
  std::string text;
  for (const CommandOption& option : table) {
    std::string head = "  --" + option.name;
    if (!option.valueName.empty()) head += " " + option.valueName;
    text += head;
    // Keeps at least two spaces before the help. "  --lang CODE" has 13 characters and gets 11
    // spaces; a head of 23 or more puts its help on the next line, indented to the same column.
    // Sizes are bytes, so heads line up only in ASCII.
    if (head.size() + 2 > kHelpColumn) {
      text += "\n" + std::string(kHelpColumn, ' ');
    } else {
      text += std::string(kHelpColumn - head.size(), ' ');
    }
    text += option.help.In(language) + "\n";
  }
  return text;
}
