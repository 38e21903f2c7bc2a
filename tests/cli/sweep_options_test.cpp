/*
 * Checks how the command line words become a ParsedSweepOptions, and that the texts shown to the
 * user exist in both languages. Parsing reports a problem through a non-empty error text. The
 * physical inputs stay texts at this stage, so "--help" or an empty text can pass as a density
 * here. The language is shared by the whole process, so a test that switches it must switch it
 * back to Japanese.
 */
#include "cli/sweep_options.h"

#include <gtest/gtest.h>

#include "base/language.h"
#include "cli/sweep_messages.h"
#include "outputs/output_messages.h"
#include "settings/settings_messages.h"
#include "tests/message_parameters.h"

// The separator stays unset rather than ".", which keeps "not given" distinct from an explicit
// choice, so the regional setting can decide.
TEST(ParseSweepOptions, DefaultsAreTheStartUpTexts) {
  const ParsedSweepOptions parsed = ParseSweepOptions({});
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.inputs.dED1, "39");
  EXPECT_EQ(parsed.options.inputs.ND1, "1e16");
  EXPECT_EQ(parsed.options.inputs.dEA1, "45");
  EXPECT_EQ(parsed.options.inputs.NA1, "1e10");
  EXPECT_FALSE(parsed.options.separator.has_value());
  EXPECT_FALSE(parsed.options.help);
}

// A value is whatever follows, even if it looks like an option: "--help" becomes the text of --NA1
// and help stays off. "--dEA1=" gives an empty text, which differs from a missing value.
TEST(ParseSweepOptions, TakesTheWordAfterAnOptionAsItsValue) {
  const ParsedSweepOptions parsed = ParseSweepOptions(
      {"--ND1", "-1e20", "--dED1=510", "--NA1", "--help", "--dEA1=", "--separator", ","});
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.inputs.ND1, "-1e20");
  EXPECT_EQ(parsed.options.inputs.dED1, "510");
  EXPECT_EQ(parsed.options.inputs.NA1, "--help");
  EXPECT_EQ(parsed.options.inputs.dEA1, "");
  EXPECT_EQ(parsed.options.separator, ",");
  EXPECT_FALSE(parsed.options.help);
}

// The word is split at its first "=", so "--NA1=a=b" yields "a=b". Spaces and newlines are kept,
// which lets a later error message quote exactly what was typed.
TEST(ParseSweepOptions, KeepsValuesExactly) {
  const ParsedSweepOptions parsed = ParseSweepOptions({"--ND1", " 1e16\n", "--NA1=a=b"});
  EXPECT_EQ(parsed.options.inputs.ND1, " 1e16\n");
  EXPECT_EQ(parsed.options.inputs.NA1, "a=b");
}

TEST(ParseSweepOptions, Help) { EXPECT_TRUE(ParseSweepOptions({"--help"}).options.help); }

// Names are case sensitive, and a word without an option is refused. A separator must be one valid
// UTF-8 character that can't be mistaken for part of a number such as 1e-5, and not a space, line
// break or other invisible character, which would make the printed table misleading.
TEST(ParseSweepOptions, RejectsWhatItDoesNotKnow) {
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"39"},
                                             {"--nd1", "5"},
                                             {"--bogus"},
                                             {"-h"},
                                             {"--ND1"},
                                             {"--separator"},
                                             {"--separator", ",,"},
                                             {"--separator", ""},
                                             {"--separator", "5"},
                                             {"--separator", "e"},
                                             {"--separator", "-"},
                                             {"--separator= "},
                                             {"--separator", "\xed\xa0\x80"},      // surrogate
                                             {"--separator", "\xf4\x90\x80\x80"},  // > U+10FFFF
                                             {"--separator", "\xe0\x80\xae"},      // overlong "."
                                             {"--separator", "\xc0\xae"},          // overlong "."
                                             {"--separator", "\xc2\x85"},          // NEL
                                             {"--separator", "\xc2\xa0"},          // no-break space
                                             {"--separator", "\xe2\x80\xa8"},      // U+2028
                                             {"--separator", "\xe2\x80\xa9"},      // U+2029
                                             {"--separator", "\xe2\x80\xae"},      // U+202E
                                             {"--separator", "\xe3\x80\x80"}}) {   // U+3000
    EXPECT_NE(ParseSweepOptions(arguments).error, "") << testing::PrintToString(arguments);
  }
  // Ordinary characters of other scripts stay usable.
  for (const char* separator : {",", "\xd9\xab", "\xc2\xb7", "\xf0\x9f\x98\x80", "\xef\xbc\x8e"}) {
    // These take one to four bytes, so the limit of one character must not be applied to bytes.
    EXPECT_EQ(ParseSweepOptions({"--separator", separator}).error, "") << separator;
  }
}

// A path may begin with a dash. --open is refused next to an input also when the input comes
// first.
TEST(ParseSweepOptions, ResultFiles) {
  const ParsedSweepOptions parsed = ParseSweepOptions({"--open", "-in.txt", "--save=out.txt"});
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.openPath, "-in.txt");
  EXPECT_EQ(parsed.options.savePath, "out.txt");
  EXPECT_NE(ParseSweepOptions({"--ND1", "1", "--open", "x"}).error, "");
}

// In English the usage, every option's help and the usage errors of the options speak English:
// not one Japanese character is left; back in Japanese they are the program's own texts.
TEST(SweepUsageText, SpeaksTheChosenLanguage) {
  // Symbols such as "⁻" or "…" begin with the byte E2 and so may appear in English texts.
  const auto hasJapanese = [](const std::string& text) {
    // The lead bytes of U+3000 to U+9FFF (kana, kanji, Japanese punctuation) in UTF-8.
    for (std::size_t i = 0; i < text.size(); ++i) {
      // Where char is signed, bytes from 0x80 up would be negative and miss the range below.
      const auto byte = static_cast<unsigned char>(text[i]);
      if (byte >= 0xE3 && byte <= 0xE9) return true;
    }
    return false;
  };
  // The texts are collected as strings while English is on and checked after Japanese is restored,
  // so a failing check can't leave the wrong language to later tests.
  SetLanguage(Language::English);
  const std::string usage = SweepUsageText();
  const std::string unknown = ParseSweepOptions({"--bogus"}).error;
  const std::string format = ParseSweepOptions({"--format", "xml"}).error;
  const std::string scan = ParseSweepOptions({"--scan", "XY=lin:1:2:3"}).error;
  SetLanguage(Language::Japanese);
  EXPECT_FALSE(hasJapanese(usage)) << usage;
  EXPECT_NE(usage.find("Usage: carrier-sweep"), std::string::npos);
  EXPECT_NE(usage.find("--temperature-list"), std::string::npos);
  EXPECT_EQ(unknown, "Unknown option: --bogus");
  EXPECT_EQ(format, "--format is one of table, csv, json: xml");
  EXPECT_FALSE(hasJapanese(scan)) << scan;
  // The same call now gives Japanese, so the language is looked up at each call and not fixed at
  // the first.
  EXPECT_EQ(ParseSweepOptions({"--bogus"}).error, "不明なオプションです: --bogus");
  EXPECT_TRUE(hasJapanese(SweepUsageText()));
}

// carrier-sweep's own messages, and those of the settings and outputs it shares: each has both
// texts, with the same parameters.
namespace {

// ASSERT leaves only this function, not the calling test: a kind without a text ends the check of
// its own table, and the next table is still examined. Comparing the parameters catches a
// translation that drops or renames one, and the Japanese text printed on failure tells which kind
// it was.
void ExpectBothTextsWithTheSameParameters(const auto& kinds) {
  for (const MessageKind& kind : kinds) {
    ASSERT_NE(std::string(kind.japanese), "");
    ASSERT_NE(std::string(kind.english), "");
    EXPECT_EQ(MessageParameters(kind.japanese), MessageParameters(kind.english)) << kind.japanese;
  }
}

TEST(SweepMessages, EveryKindHasBothTextsWithTheSameParameters) {
  ExpectBothTextsWithTheSameParameters(kSweepMessages);
  ExpectBothTextsWithTheSameParameters(kSettingsMessages);
  ExpectBothTextsWithTheSameParameters(kOutputMessages);
}

}  // namespace
