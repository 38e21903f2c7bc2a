#include "base/message.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "base/error_reason.h"
#include "base/exceptions.h"
#include "base/messages.h"
#include "carrier/carrier_messages.h"
#include "fit/fit_messages.h"
#include "number_texts/results_messages.h"
#include "texts/table_messages.h"
#include "texts/texts_messages.h"

#include "tests/message_parameters.h"

namespace {

// Speaks `language` for one test, and Japanese again after it.
class SpokenLanguage {
 public:
  explicit SpokenLanguage(Language language) { SetLanguage(language); }
  ~SpokenLanguage() { SetLanguage(Language::Japanese); }
  SpokenLanguage(const SpokenLanguage&) = delete;
  SpokenLanguage& operator=(const SpokenLanguage&) = delete;
};

}  // namespace

TEST(Message, PutsTheParametersInTheirPlacesInEitherOrder) {
  constexpr MessageKind kind{"%2 の %1", "%1 of %2"};
  std::size_t first = 0;
  EXPECT_EQ(SayIn(Language::Japanese, kind, {"ND1", "Si"}, &first), "Si の ND1");
  EXPECT_EQ(first, 7u);  // bytes: "の" is three
  EXPECT_EQ(SayIn(Language::English, kind, {"ND1", "Si"}, &first), "ND1 of Si");
  EXPECT_EQ(first, 0u);
  // A % that is not a parameter's, and a parameter that is not given, stay as written.
  EXPECT_EQ(SayIn(Language::English, MessageKind{"", "100% %3 %1"}, {"x"}), "100% %3 x");
}

// A huge input is quoted as its first 256 characters and "…", cut between characters, never
// inside one; a caller that asks where the quote begins gets it whole, to cut where it is shown.
TEST(Message, QuotesAtMost256CharactersOfAParameter) {
  constexpr MessageKind kind{"「%1」", "'%1'"};
  // Each expected text is built by appending: g++ 12 at -O3 warns falsely (-Wrestrict) on a
  // literal + a temporary.
  const auto quoted = [](std::string_view open, std::string_view inside, std::string_view close) {
    std::string text(open);
    text += inside;
    text += close;
    return text;
  };
  EXPECT_EQ(SayIn(Language::English, kind, {std::string(256, 'x')}),
            quoted("'", std::string(256, 'x'), "'"));
  EXPECT_EQ(SayIn(Language::English, kind, {std::string(100000, 'x')}),
            quoted("'", std::string(256, 'x'), "…'"));
  std::string wide;
  for (int i = 0; i < 300; ++i) wide += "材";
  std::string kept;
  for (int i = 0; i < 256; ++i) kept += "材";
  EXPECT_EQ(SayIn(Language::Japanese, kind, {wide}), quoted("「", kept, "…」"));
  std::size_t first = 0;
  EXPECT_EQ(SayIn(Language::English, kind, {std::string(300, 'x')}, &first),
            quoted("'", std::string(300, 'x'), "'"));
}

// Each layer's messages: every kind has both texts, with the same parameters.
void ExpectBothTextsWithTheSameParameters(const auto& kinds) {
  for (const MessageKind& kind : kinds) {
    ASSERT_NE(std::string(kind.japanese), "");
    ASSERT_NE(std::string(kind.english), "");
    EXPECT_EQ(MessageParameters(kind.japanese), MessageParameters(kind.english)) << kind.japanese;
  }
}

TEST(Message, EveryKindHasBothTextsWithTheSameParameters) {
  ExpectBothTextsWithTheSameParameters(kCoreMessages);
  ExpectBothTextsWithTheSameParameters(kResultMessages);
  ExpectBothTextsWithTheSameParameters(kModelMessages);
  ExpectBothTextsWithTheSameParameters(kTextMessages);
  ExpectBothTextsWithTheSameParameters(kTableMessages);
  ExpectBothTextsWithTheSameParameters(kFitMessages);
}

// Japanese is spoken unless English is chosen; the core's errors follow the choice, the quote of
// a long text still cut where it stands in the English wording.
TEST(Message, TheCoresErrorsSpeakTheChosenLanguage) {
  EXPECT_EQ(CurrentLanguage(), Language::Japanese);
  EXPECT_EQ(EConvertError::NotAFloat("abc").Message(), "'abc' は浮動小数点数ではありません");
  EXPECT_EQ(ErrorReason(ENOENT), "ファイルまたはフォルダーがありません");
  SpokenLanguage english(Language::English);
  EXPECT_EQ(EConvertError::NotAFloat("abc").Message(), "'abc' is not a floating-point number");
  EXPECT_EQ(EOverflow().Message(), "Floating-point overflow");
  EXPECT_EQ(ErrorReason(ENOENT), "No such file or folder");
  EXPECT_EQ(ErrorReason(ECHILD), "No child processes");  // the C library's own
  const std::string quote(300, '7');
  EXPECT_EQ(EConvertError::NotAFloat(quote).ShownMessage(),
            "'" + quote.substr(0, 256) + "…' is not a floating-point number");
}

TEST(Language, CodesAndTheEnvironment) {
  EXPECT_EQ(FindLanguage("ja"), Language::Japanese);
  EXPECT_EQ(FindLanguage("en"), Language::English);
  for (const char* other : {"", "EN", "de", "english", "en_US"}) {
    EXPECT_EQ(FindLanguage(other), std::nullopt) << other;
  }
  ::setenv("CARRIER_LANG", "en", 1);
  EXPECT_EQ(LanguageFromEnvironment(), Language::English);
  ::setenv("CARRIER_LANG", "fr", 1);
  EXPECT_EQ(LanguageFromEnvironment(), std::nullopt);  // ignored
  ::unsetenv("CARRIER_LANG");
  EXPECT_EQ(LanguageFromEnvironment(), std::nullopt);
}
