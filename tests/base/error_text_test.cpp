/*
 * Runs one parameterized test over pairs of message and shown text, to pin down which endings gain
 * a period.
 */
#include "base/error_text.h"

#include <gtest/gtest.h>

struct ErrorBoxCase {
  const char* message;
  const char* shown;
};

// GoogleTest calls this to name the case in its output, instead of dumping the struct's bytes.
void PrintTo(const ErrorBoxCase& c, std::ostream* out) { *out << '"' << c.message << '"'; }

class ErrorBoxTextTest : public testing::TestWithParam<ErrorBoxCase> {};

TEST_P(ErrorBoxTextTest, AddsAPeriodUnlessTheMessageEndsLowInAscii) {
  EXPECT_EQ(ErrorBoxText(GetParam().message), GetParam().shown);
}

// The limit falls between "." (0x2E), which stays, and "/" (0x2F), which gains a period.
INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorBoxTextTest,
    testing::Values(ErrorBoxCase{"", ""}, ErrorBoxCase{"done.", "done."},
                    ErrorBoxCase{"stop!", "stop!"}, ErrorBoxCase{"'x'", "'x'"},
                    ErrorBoxCase{"(x)", "(x)"}, ErrorBoxCase{"a-", "a-"},
                    ErrorBoxCase{"trailing ", "trailing "}, ErrorBoxCase{"a/", "a/."},
                    ErrorBoxCase{"code 7", "code 7."}, ErrorBoxCase{"word", "word."},
                    ErrorBoxCase{"'' は浮動小数点数ではありません",
                                 "'' は浮動小数点数ではありません."},
                    ErrorBoxCase{"浮動小数点数のオーバーフロー", "浮動小数点数のオーバーフロー."}));
