#pragma once

#include <string>
#include <string_view>

// The label patterns of the chart axes.
enum class AxisLabelPattern {
  Grouped,     // "#,##0.###": thousands grouped, up to three decimals, at least one digit
  Scientific,  // "0.#####E+00": one digit, up to five decimals, a signed exponent of two digits
};

// The label of `value` under `pattern`, with `separator` as the decimal separator. Rounding is half
// away from zero, digits that are not significant are left out, and a value that rounds to zero
// has no sign. Thousands are grouped by "," (by "." where the decimal separator is ",").
std::string FormatAxisLabel(AxisLabelPattern pattern, double value, std::string_view separator);
