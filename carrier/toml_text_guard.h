#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Texts that toml++ 3.3 must not be given. It asks a character beyond ASCII whether it is white
// space by a table that reaches an unreachable point for most of them (Latin-1 and Greek letters,
// kana, ...); what it would do there is undefined. It asks where white space may stand: outside
// strings and comments (where TOML allows ASCII alone, so such a text is not TOML anyway), after
// a "\" in a string (no escape of TOML) and where a string's line-ending "\" goes on, past
// white space and blank lines.
// It also reads nested keys, headers, arrays and inline tables by recursion, so that some
// thousands of levels overflow the stack, and it fails its own assertion on a header that opens
// with more than two "[" or whose name does not follow its brackets, and on a date or time that
// does not go on with digits. A materials file needs three levels and no dates: such texts are
// refused.
inline constexpr std::size_t kMostTomlDepth = 32;

struct UnsafeTomlText {
  enum class Kind {
    ContinuedIntoNonAscii,   // a string's line-ending "\" goes on with such a character
    NonAsciiOutsideStrings,  // such a character outside a string or a comment, or after "\"
    TooDeep,                 // keys, headers, arrays and inline tables nested past kMostTomlDepth
    BracketInKey,            // a "[" where a key is to come, other than a header's "[" or "[[",
                             // or a header whose name does not follow its brackets
    DateOrTime,              // a value the reader takes for a date or a time
    BraceInArray,            // a "}" where an array's value or its "]" is to come
  };
  Kind kind;
  std::size_t line;  // from 1
};

// The first place of either kind in the text, or none. A byte-order mark at the start is allowed.
std::optional<UnsafeTomlText> FindUnsafeTomlText(std::string_view text);

// What is wrong with such a text, in a sentence of the language in force.
std::string UnsafeTomlSentence(const UnsafeTomlText& unsafe);
