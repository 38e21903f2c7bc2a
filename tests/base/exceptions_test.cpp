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
