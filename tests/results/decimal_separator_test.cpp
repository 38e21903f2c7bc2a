/*
 * Checks that one whole UTF-8 character is accepted, even of several bytes, and that a refusal
 * sets a point rather than keeping the former separator.
 */
#include "results/decimal_separator.h"

#include <gtest/gtest.h>

#include "separator_guard.h"

TEST(DecimalSeparator, TakesExactlyOneCharacterElseAPoint) {
  SeparatorGuard restore(".");
  EXPECT_TRUE(SetDecimalSeparator(","));
  EXPECT_EQ(GetDecimalSeparator(), ",");
  EXPECT_TRUE(SetDecimalSeparator("٫"));
  EXPECT_EQ(GetDecimalSeparator(), "٫");
  for (const char* unusable : {"", ",,", "ab", "\xE3\x80", "\x80", "\xFF"}) {
    EXPECT_FALSE(SetDecimalSeparator(unusable)) << unusable;
    EXPECT_EQ(GetDecimalSeparator(), ".");
  }
}
