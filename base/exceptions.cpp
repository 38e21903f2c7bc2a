#include "base/exceptions.h"

EConvertError EConvertError::NotAFloat(const std::string& text) {
  return EConvertError("'" + text + "' は浮動小数点数ではありません");
}

EZeroDivide::EZeroDivide() : Exception("0 による浮動小数点数除算") {}

EOverflow::EOverflow() : Exception("浮動小数点数のオーバーフロー") {}

EInvalidOp::EInvalidOp() : Exception("不正な浮動小数点数演算命令") {}
