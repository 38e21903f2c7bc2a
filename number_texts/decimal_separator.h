#pragma once

#include <string>
#include <string_view>

// Decimal separators: one character, held as its UTF-8 bytes, and passed as a value to whatever
// writes or reads number texts (the results table, the boxes, the axes); the result file never
// uses one.

// `character` when it is exactly one UTF-8 character; anything else (empty, longer, malformed)
// gives ".".
std::string UsableDecimalSeparator(std::string_view character);

// Whether `text` is exactly one well-formed UTF-8 character: no overlong form, no surrogate,
// nothing above U+10FFFF.
bool IsSingleCharacter(std::string_view text);

// The code point of `text`, which must be one well-formed UTF-8 character (IsSingleCharacter).
char32_t CodePointOf(std::string_view text);
