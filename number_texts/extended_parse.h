#pragma once

#include <string_view>

// The decimal number a text writes, rounded to the extended format the number texts are defined
// in (a 64-bit significand, ties to even, subnormal below 2^-16382), from the exact value, by
// integer arithmetic: for a standard library whose long double is wider than that format, or
// whose conversion of it is not exact (WebAssembly's strtold is a double's). `text` has the C
// library's form: [sign] digits [. digits] [e [sign] digits]. Infinity where the value is beyond
// the format's range, as the C library reports such a value.
long double ExtendedFromDecimal(std::string_view text);
