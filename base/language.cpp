/*
 * Keeps the one language setting shared by the whole process and maps the codes "ja" and "en" to
 * it. Reading the environment only returns a choice; it takes effect when a caller passes it to
 * SetLanguage.
 */
#include "base/language.h"

#include <atomic>
#include <cstdlib>

namespace {

// Atomic so that one thread can switch the language while others word messages. Relaxed order is
// enough because no other data is published through this value: a reader gets either the old
// language or the new one.
std::atomic<Language> current{Language::Japanese};

}  // namespace

Language CurrentLanguage() { return current.load(std::memory_order_relaxed); }

void SetLanguage(Language language) { current.store(language, std::memory_order_relaxed); }

// The match is exact and case-sensitive, so "EN" and "en_US" both give nothing.
std::optional<Language> FindLanguage(std::string_view code) {
  if (code == "ja") return Language::Japanese;
  if (code == "en") return Language::English;
  return std::nullopt;
}

std::optional<Language> LanguageFromEnvironment() {
  const char* value = std::getenv("CARRIER_LANG");
  // The null check has to come first, since building a string_view from a null pointer is
  // undefined. A variable that is set but empty reaches FindLanguage and matches neither code.
  return value == nullptr ? std::nullopt : FindLanguage(value);
}
