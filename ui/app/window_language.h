#pragma once

#include <optional>

#include "base/language.h"

// The language of the windows and of carrier --plot: the translators of the window program. Japanese is the program's own; English
// comes from carrier_en.qm, looked for in share/carrier/translations beside the program's folder
// (the installed layout, which the build folder repeats). Qt's own dialogs follow: Japanese from
// Qt's qtbase_ja, English as Qt is written.

// The language to start in: the one --lang gave, else CARRIER_LANG's (another value is
// ignored), else the one last chosen in the language menu, else Japanese.
Language StartUpLanguage(std::optional<Language> fromArguments);

// Speaks `language` from now on: the core's messages, and every text kept by KeepTranslated or
// retranslated on QEvent::LanguageChange. False when English was asked for and its translation
// file cannot be read (the program then stays in Japanese).
bool UseLanguage(Language language);

// The language menu's choice, kept between runs.
void RememberLanguage(Language language);
