#include "settings/language_option.h"

#include "settings/settings_messages.h"

CommandOption LanguageOption() {
  return {"lang", "CODE", kHelpLanguage, [](const std::string& v) {
            return FindLanguage(v) ? std::string() : Say(kUnknownLanguage, {v, kLanguageCodes});
          }};
}

std::string ChooseLanguage(const OptionTable& table, const std::vector<std::string>& arguments) {
  // A --lang at the end has no value; said here, where a program may read no further option.
  if (!arguments.empty() && arguments.back() == "--lang") {
    return Say(kOptionWithoutValue, {arguments.back()});
  }
  if (const std::optional<std::string> code = FindOptionValue(table, arguments, "lang")) {
    const std::optional<Language> language = FindLanguage(*code);
    if (!language) return Say(kUnknownLanguage, {*code, kLanguageCodes});
    SetLanguage(*language);
    return {};
  }
  SetLanguage(LanguageFromEnvironment().value_or(Language::Japanese));
  return {};
}
