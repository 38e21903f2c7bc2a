#include "carrier/toml_text_guard.h"

namespace {

bool IsNonAscii(char c) { return static_cast<unsigned char>(c) >= 0x80; }

// The line of a string continued with "\" whose next line begins, past its spaces, with a
// character beyond ASCII, or 0.
std::size_t ContinuedIntoNonAscii(std::string_view text) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n') continue;
    ++line;
    std::size_t end = i;
    while (end > 0 && (text[end - 1] == '\r' || text[end - 1] == ' ' || text[end - 1] == '\t')) {
      --end;
    }
    if (end == 0 || text[end - 1] != '\\') continue;
    std::size_t next = i + 1;
    while (next < text.size() && (text[next] == ' ' || text[next] == '\t')) ++next;
    if (next < text.size() && IsNonAscii(text[next])) return line;
  }
  return 0;
}

// The line of the first character beyond ASCII outside strings and comments or escaped by "\"
// in a string, or 0. Strings are
// followed as TOML writes them ("...", '...', """...""", '''...''', escapes in the double-quoted
// ones); a one-line string or comment ends at the end of its line. A quote opens a string only
// where TOML lets one begin (at the start of a line or after "=", "[", "{", "," or ".", spaces
// aside): elsewhere the reader, still reading a faulty value, asks each character whether it ends
// the value, a quote and what follows it included.
std::size_t NonAsciiOutsideStrings(std::string_view text) {
  enum class Where { Plain, Comment, Basic, Literal, MultiLineBasic, MultiLineLiteral };
  Where where = Where::Plain;
  std::size_t line = 1;
  const auto opens = [&text](std::size_t i, std::string_view delimiter) {
    return text.substr(i, delimiter.size()) == delimiter;
  };
  const auto mayOpen = [](char before) {
    return before == '\n' || before == '=' || before == '[' || before == '{' || before == ',' ||
           before == '.';
  };
  char before = '\n';  // the line's last character outside strings, spaces aside
  std::size_t i = opens(0, "\xEF\xBB\xBF") ? 3 : 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
      if (where != Where::MultiLineBasic && where != Where::MultiLineLiteral) where = Where::Plain;
      if (where == Where::Plain) before = '\n';
      continue;
    }
    const bool escapes = where == Where::Basic || where == Where::MultiLineBasic;
    if (escapes && c == '\\') {
      // The reader asks the escaped character whether it is white space (a line-ending "\").
      if (i + 1 < text.size() && IsNonAscii(text[i + 1])) return line;
      if (i + 1 < text.size() && text[i + 1] != '\n' && text[i + 1] != '\r') ++i;
      continue;
    }
    switch (where) {
      case Where::Plain:
        if (c == '#') {
          where = Where::Comment;
        } else if (c == '"' && mayOpen(before)) {
          where = opens(i, "\"\"\"") ? Where::MultiLineBasic : Where::Basic;
          if (where == Where::MultiLineBasic) i += 2;
        } else if (c == '\'' && mayOpen(before)) {
          where = opens(i, "'''") ? Where::MultiLineLiteral : Where::Literal;
          if (where == Where::MultiLineLiteral) i += 2;
        } else if (IsNonAscii(c)) {
          return line;
        }
        if (c != ' ' && c != '\t' && c != '\r') before = c;
        break;
      case Where::Comment:
        break;
      case Where::Basic:
        if (c == '"') where = Where::Plain;
        break;
      case Where::Literal:
        if (c == '\'') where = Where::Plain;
        break;
      case Where::MultiLineBasic:
      case Where::MultiLineLiteral: {
        const std::string_view closing = where == Where::MultiLineBasic ? "\"\"\"" : "'''";
        if (opens(i, closing)) {
          where = Where::Plain;
          i += 2;
        }
        break;
      }
    }
  }
  return 0;
}

}  // namespace

std::optional<UnsafeTomlText> FindUnsafeTomlText(std::string_view text) {
  const std::size_t continued = ContinuedIntoNonAscii(text);
  const std::size_t outside = NonAsciiOutsideStrings(text);
  if (continued != 0 && (outside == 0 || continued <= outside)) {
    return UnsafeTomlText{UnsafeTomlText::Kind::ContinuedIntoNonAscii, continued};
  }
  if (outside != 0) return UnsafeTomlText{UnsafeTomlText::Kind::NonAsciiOutsideStrings, outside};
  return std::nullopt;
}
