#pragma once

#include <optional>
#include <string_view>

// The language the program speaks: Japanese unless the user asks for English (--lang en,
// CARRIER_LANG=en, or the window's language menu).
enum class Language { Japanese, English };

Language CurrentLanguage();
void SetLanguage(Language language);

// The language of a code: "ja" or "en"; nothing for any other text.
std::optional<Language> FindLanguage(std::string_view code);

// The codes a user can give, for messages: "ja, en".
inline constexpr const char* kLanguageCodes = "ja, en";

// What the environment asks for: CARRIER_LANG=ja or en; nothing when unset or another value
// (which is ignored).
std::optional<Language> LanguageFromEnvironment();
