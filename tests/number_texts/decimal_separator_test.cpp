/*
 * Checks that a separator counts as usable only when it is exactly one well-formed UTF-8
 * character, with a point standing in for anything else, and that such a character decodes to its
 * code point.
 */
#include "number_texts/decimal_separator.h"

#include <gtest/gtest.h>

TEST(DecimalSeparator, TakesExactlyOneCharacterElseAPoint) {
  EXPECT_EQ(UsableDecimalSeparator(","), ",");
  EXPECT_EQ(UsableDecimalSeparator("٫"), "٫");
  // Cut, stray and ill-formed sequences: overlong forms, a surrogate, beyond U+10FFFF.
  for (const char* unusable :
       {"", ",,", "ab", "\xE3\x80", "\x80", "\xFF", "\xC0\xAE", "\xE0\x80\xAE", "\xF0\x80\x80\xAE",
        "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    EXPECT_EQ(UsableDecimalSeparator(unusable), ".") << unusable;
  }
}

TEST(DecimalSeparator, CodePointOfOneCharacter) {
  EXPECT_EQ(CodePointOf(","), U',');
  EXPECT_EQ(CodePointOf("\xD9\xAB"), U'\u066B');
  EXPECT_EQ(CodePointOf("\xE2\x80\xAE"), U'\u202E');
  // The last code point there is; the sequence F4 90 80 80, one higher, is refused above.
  EXPECT_EQ(CodePointOf("\xF4\x8F\xBF\xBF"), U'\U0010FFFF');
  EXPECT_TRUE(IsSingleCharacter("\xF4\x8F\xBF\xBF"));
  EXPECT_TRUE(IsSingleCharacter("\xED\x9F\xBF"));  // U+D7FF, just below the surrogates
}
