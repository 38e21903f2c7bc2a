#include "base/exceptions.h"

#include <gtest/gtest.h>

TEST(Exceptions, CarryTheirMessages) {
  EXPECT_EQ(EConvertError::NotAFloat("abc").Message(), "'abc' は浮動小数点数ではありません");
  EXPECT_EQ(EConvertError::NotAFloat("").Message(), "'' は浮動小数点数ではありません");
  EXPECT_EQ(EZeroDivide().Message(), "0 による浮動小数点数除算");
  EXPECT_EQ(EOverflow().Message(), "浮動小数点数のオーバーフロー");
  EXPECT_EQ(EInvalidOp().Message(), "不正な浮動小数点数演算命令");
}

TEST(Exceptions, AreCaughtAsException) {
  try {
    throw EOverflow();
  } catch (const Exception& error) {
    EXPECT_STREQ(error.what(), "浮動小数点数のオーバーフロー");
    return;
  }
  FAIL() << "EOverflow was not caught as Exception";
}

// The message quoting `text`. Built with append: g++ 12 at -O3 warns falsely about
// "'" + text + ... (-Wrestrict inside libstdc++).
static std::string NotAFloatMessage(const std::string& text) {
  return std::string("'").append(text).append("' は浮動小数点数ではありません");
}

TEST(Exceptions, ShownMessageCutsALongQuoteAfter256Characters) {
  const std::string exact(256, '7');
  EXPECT_EQ(EConvertError::NotAFloat(exact).ShownMessage(), NotAFloatMessage(exact));
  // Characters, not bytes: a quote of 300 Japanese characters keeps 256 of them whole.
  std::string japanese;
  for (int i = 0; i < 300; ++i) japanese.append("あ");
  const EConvertError error = EConvertError::NotAFloat(japanese);
  EXPECT_EQ(error.ShownMessage(), NotAFloatMessage(japanese.substr(0, 256 * 3).append("…")));
  EXPECT_EQ(error.Message(), NotAFloatMessage(japanese));
  EXPECT_EQ(EOverflow().ShownMessage(), EOverflow().Message());
}
