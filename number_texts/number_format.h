#pragma once

#include <string>
#include <string_view>

// The display patterns of the results table's data cells.
enum class NumberPattern {
  Whole,              // "0000": temperatures
  FiveDecimals,       // "0.00000": Fermi levels
  Scientific,         // "0.00000E+00": densities
  UpToThreeDecimals,  // "0.###": temperatures of a grid that is not whole
};

// Renders `value` under `pattern` with `separator` as the decimal separator. The magnitude is first
// expanded to 18 significant digits (rounded to nearest), then cut to the pattern's precision
// with ties going away from zero. Under the first two patterns a value whose rounded magnitude
// reaches 10^18 takes a general form with 15 significant digits ("1E18", "-2.5E19").
// NaN reads "NAN", infinities "INF" and "-INF". Never fails.
std::string FormatNumber(NumberPattern pattern, long double value, std::string_view separator);

// The shortest text that reads back to the same double, with "." as the point (std::to_chars):
// the numbers of the machine-readable outputs (CSV, JSON) and of messages naming a value.
std::string ShortestText(double value);
// The same with `separator` in place of the point, for texts pasted where that separator holds.
std::string ShortestText(double value, std::string_view separator);
// At most `digits` significant digits in the same form ("39", "1e+16", "45.1235"), for a label.
std::string SignificantText(double value, int digits, std::string_view separator);
