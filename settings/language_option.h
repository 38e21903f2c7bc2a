#pragma once

#include <string>
#include <vector>

#include "base/language.h"
#include "settings/option_table.h"

// --lang ja|en: the language a program speaks, for its help, its messages and its reports.
CommandOption LanguageOption();

// Speaks the language the arguments ask for (--lang, read as `table` reads the arguments), else
// the one CARRIER_LANG asks for (another value is ignored), else Japanese. Returns the usage
// error of a --lang that is neither ja nor en or has no value (then nothing is changed), or "".
std::string ChooseLanguage(const OptionTable& table, const std::vector<std::string>& arguments);
