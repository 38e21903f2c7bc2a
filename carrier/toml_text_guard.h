#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// Texts that toml++ 3.3 must not be given. It asks a character beyond ASCII whether it is white
// space by a table that reaches an unreachable point for most of them (Latin-1 and Greek letters,
// kana, ...); what it would do there is undefined. It asks where white space may stand: outside
// strings and comments (where TOML allows ASCII alone, so such a text is not TOML anyway), after
// a "\" in a string (no escape of TOML) and where a string's line-ending "\" goes on, past
// white space and blank lines.
struct UnsafeTomlText {
  enum class Kind {
    ContinuedIntoNonAscii,   // a string's line-ending "\" goes on with such a character
    NonAsciiOutsideStrings,  // such a character outside a string or a comment, or after "\"
  };
  Kind kind;
  std::size_t line;  // from 1
};

// The first place of either kind in the text, or none. A byte-order mark at the start is allowed.
std::optional<UnsafeTomlText> FindUnsafeTomlText(std::string_view text);
