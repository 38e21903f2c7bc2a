#pragma once

#include <string>
#include <string_view>

// Reads a number text written with `separator` as the decimal separator: optional spaces, an
// optional sign, digits with at most one separator (at least one of the two), an optional exponent
// ("E" or "e", an optional sign, digits read while the exponent so far is below 500), optional
// spaces, and nothing else. Returns the value correctly rounded to extended precision; a value
// too small for that range reads as the nearest one it holds, down to zero.
// Throws EConvertError, quoting the whole text, for anything else and for a value beyond the
// extended range.
long double ParseNumber(const std::string& text, std::string_view separator);

// The same narrowed to a double: EOverflow for a value beyond the doubles' range (one below it
// becomes a subnormal or zero).
double ParseDouble(const std::string& text, std::string_view separator);
