/*
 * Checks that the decimal separator comes from the first of three locale names that is neither
 * null nor empty, and that it is "." when that locale cannot be loaded.
 */
#include "number_texts/regional_separator.h"

#include <gtest/gtest.h>
#include <locale.h>

namespace {

// newlocale returns a zero handle for a locale the system lacks, which lets the German cases be
// skipped there.
bool Installed(const char* name) {
  const locale_t locale = newlocale(LC_NUMERIC_MASK, name, locale_t{});
  if (locale == locale_t{}) return false;
  freelocale(locale);
  return true;
}

TEST(RegionalDecimalSeparator, PointWhereNothingUsableIsSet) {
  EXPECT_EQ(RegionalDecimalSeparator(nullptr, nullptr, nullptr), ".");
  EXPECT_EQ(RegionalDecimalSeparator("", "", ""), ".");
  EXPECT_EQ(RegionalDecimalSeparator("C", nullptr, nullptr), ".");
  EXPECT_EQ(RegionalDecimalSeparator("xx_NOT_INSTALLED.UTF-8", nullptr, nullptr), ".");
}

TEST(RegionalDecimalSeparator, FirstSetVariableCounts) {
  if (!Installed("de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  EXPECT_EQ(RegionalDecimalSeparator(nullptr, nullptr, "de_DE.UTF-8"), ",");
  EXPECT_EQ(RegionalDecimalSeparator(nullptr, "de_DE.UTF-8", "C"), ",");
  // "C" counts as set, so the German names after it are not consulted.
  EXPECT_EQ(RegionalDecimalSeparator("C", "de_DE.UTF-8", "de_DE.UTF-8"), ".");
  EXPECT_EQ(RegionalDecimalSeparator("", "de_DE.UTF-8", nullptr), ",");
}

}  // namespace
