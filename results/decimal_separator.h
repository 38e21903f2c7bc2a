#pragma once

#include <string_view>

// The decimal separator of the whole process: one character, held as its UTF-8 bytes. Number
// texts of the results table write it and accept it; the result file never uses it.

// The current separator ("." until set otherwise).
std::string_view GetDecimalSeparator();

// Takes `character` as the separator when it is exactly one UTF-8 character; anything else
// (empty, longer, malformed) gives ".". Returns whether `character` was taken as it is.
bool SetDecimalSeparator(std::string_view character);

// Whether `text` is exactly one well-formed UTF-8 character: no overlong form, no surrogate,
// nothing above U+10FFFF.
bool IsSingleCharacter(std::string_view text);

// The code point of `text`, which must be one well-formed UTF-8 character (IsSingleCharacter).
char32_t CodePointOf(std::string_view text);
