/*
 * Takes the first setting name that is not empty and asks the C library for its radix character,
 * falling back to a point.
 */
#include "number_texts/regional_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>

#include "number_texts/decimal_separator.h"

std::string RegionalDecimalSeparator(const char* lcAll, const char* lcNumeric, const char* lang) {
  const char* name = "C";
  for (const char* candidate : {lcAll, lcNumeric, lang}) {
    if (candidate != nullptr && *candidate != '\0') {
      name = candidate;
      break;
    }
  }
  const locale_t locale = newlocale(LC_NUMERIC_MASK, name, locale_t{});
  if (locale == locale_t{}) return ".";
  // Copied into a string before freelocale, because the pointer nl_langinfo_l returns may not
  // outlive the locale.
  std::string symbol = nl_langinfo_l(RADIXCHAR, locale);
  freelocale(locale);
  return IsSingleCharacter(symbol) ? symbol : ".";
}

std::string RegionalDecimalSeparator() {
  return RegionalDecimalSeparator(std::getenv("LC_ALL"), std::getenv("LC_NUMERIC"),
                                  std::getenv("LANG"));
}
