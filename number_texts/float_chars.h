#pragma once

#include <charconv>

// Floating-point texts exactly as std::to_chars writes them. Where the standard library has no
// floating-point to_chars (the WebAssembly build's libc++), they are made from the C library's
// correctly rounded printf and strtod instead; both ways give the same characters.

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define CARRIER_FLOAT_TO_CHARS 1
#else
#define CARRIER_FLOAT_TO_CHARS 0
#endif

// std::to_chars(first, last, value): the shortest digits that read back to `value`, in fixed or
// scientific form, whichever is shorter (fixed on a tie).
char* ShortestChars(char* first, char* last, double value);
// std::to_chars(first, last, value, std::chars_format::scientific).
char* ShortestScientificChars(char* first, char* last, double value);
// std::to_chars(first, last, value, format, precision), format general or scientific.
char* PrecisionChars(char* first, char* last, double value, std::chars_format format,
                     int precision);
char* PrecisionChars(char* first, char* last, long double value, std::chars_format format,
                     int precision);

// The same from printf and strtod on every platform, which the tests hold against std::to_chars.
namespace printf_chars {
char* Shortest(char* first, char* last, double value, bool scientific);
char* Precision(char* first, char* last, long double value, std::chars_format format,
                int precision);
}  // namespace printf_chars
