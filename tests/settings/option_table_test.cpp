/*
 * Exercises command-line parsing against a small table whose handlers store what they receive,
 * then the help text of the calculation's own table and the splitting of list values. Parsing
 * reports through its return value: an empty string means success, any other text is the error.
 */
#include "settings/option_table.h"

#include <gtest/gtest.h>

#include "settings/calculation_options.h"

namespace {

TEST(ParseCommandLine, ValuesFlagsAndErrors) {
  std::string value;
  bool flag = false;
  const OptionTable table = {
      {"name",
       "TEXT",
       {},
       [&value](const std::string& v) {
         value = v;
         return std::string();
       }},
      {"flag",
       "",
       {},
       [&flag](const std::string&) {
         flag = true;
         return std::string();
       }},
      {"picky", "N", {}, [](const std::string& v) { return "bad: " + v; }},
  };
  // An option that takes a value consumes the next word even if it starts with dashes, so the
  // flag's handler does not run here.
  EXPECT_EQ(ParseCommandLine(table, {"--name", "--flag"}), "");
  EXPECT_EQ(value, "--flag");
  EXPECT_FALSE(flag);
  // Only the first "=" splits the word; the rest, "a=b", is the value.
  EXPECT_EQ(ParseCommandLine(table, {"--flag", "--name=a=b"}), "");
  EXPECT_TRUE(flag);
  EXPECT_EQ(value, "a=b");
  // A handler's own error text comes back unchanged.
  EXPECT_EQ(ParseCommandLine(table, {"--picky", "7"}), "bad: 7");
  EXPECT_NE(ParseCommandLine(table, {"--flag=1"}), "");
  EXPECT_NE(ParseCommandLine(table, {"--name"}), "");
  EXPECT_NE(ParseCommandLine(table, {"--other"}), "");
  EXPECT_NE(ParseCommandLine(table, {"word"}), "");
}

// Every option is listed, its help in the language asked for, whatever the language was when the
// table was made.
TEST(OptionHelpText, ListsEveryOptionOfTheTableInTheLanguageAsked) {
  CalculationOptions options;
  const OptionTable table = CalculationOptionTable(options);
  for (const Language language : {Language::Japanese, Language::English}) {
    const std::string help = OptionHelpText(table, language);
    for (const CommandOption& option : table) {
      // The spaces around the name keep a longer option that merely starts with it from matching.
      EXPECT_NE(help.find("  --" + option.name + " "), std::string::npos) << option.name;
    }
  }
  EXPECT_NE(OptionHelpText(table, Language::English).find("the band gap at 0 K"),
            std::string::npos);
  EXPECT_NE(OptionHelpText(table, Language::Japanese).find("0 K のバンドギャップ"),
            std::string::npos);
}

TEST(SplitOptionList, SemicolonsAlwaysAndCommasWhereThePointIsADot) {
  using List = std::vector<std::string>;
  EXPECT_EQ(SplitOptionList("1e15,1e17", "."), (List{"1e15", "1e17"}));
  EXPECT_EQ(SplitOptionList("1e15;1e17", "."), (List{"1e15", "1e17"}));
  // With a decimal comma, "1,5e15" has to stay one number, so only the semicolon splits.
  EXPECT_EQ(SplitOptionList("1,5e15;1e17", ","), (List{"1,5e15", "1e17"}));
  EXPECT_EQ(SplitOptionList("2", ","), (List{"2"}));
}

TEST(UsableSeparator, RefusesTheListAndFieldSeparators) {
  EXPECT_FALSE(UsableSeparator(";"));
  EXPECT_FALSE(UsableSeparator(":"));
  EXPECT_TRUE(UsableSeparator(","));
  EXPECT_TRUE(UsableSeparator("."));
}

}  // namespace
