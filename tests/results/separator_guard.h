#pragma once

#include <string>
#include <string_view>

#include "results/decimal_separator.h"

// Sets the process's decimal separator for one test and puts the former one back.
class SeparatorGuard {
 public:
  explicit SeparatorGuard(std::string_view separator) : former_(GetDecimalSeparator()) {
    SetDecimalSeparator(separator);
  }
  ~SeparatorGuard() { SetDecimalSeparator(former_); }
  SeparatorGuard(const SeparatorGuard&) = delete;
  SeparatorGuard& operator=(const SeparatorGuard&) = delete;

 private:
  std::string former_;
};
