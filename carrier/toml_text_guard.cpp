#include "carrier/toml_text_guard.h"

namespace {

bool IsNonAscii(char c) { return static_cast<unsigned char>(c) >= 0x80; }
bool IsTomlWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Where a quote may open a string: at the start of a line or after "=", "[", "{", "," or "."
// (spaces aside). Elsewhere the reader, still reading a faulty value, asks each character whether
// it ends the value, a quote and what follows it included.
bool MayOpenString(char before) {
  return before == '\n' || before == '=' || before == '[' || before == '{' || before == ',' ||
         before == '.';
}

// Follows the text as TOML writes strings ("...", '...', """...""", '''...''', escapes in the
// double-quoted ones) and comments; a one-line string or comment ends at the end of its line.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  std::optional<UnsafeTomlText> FirstUnsafe() {
    std::size_t i = Opens(0, "\xEF\xBB\xBF") ? 3 : 0;
    for (; i < text_.size(); ++i) {
      const char c = text_[i];
      if (c == '\n') {
        NewLine();
        continue;
      }
      if ((where_ == Where::Basic || where_ == Where::MultiLineBasic) && c == '\\') {
        if (auto unsafe = Escape(i)) return unsafe;
        continue;
      }
      if (where_ == Where::Plain && IsNonAscii(c)) return Unsafe(Kind::NonAsciiOutsideStrings);
      Step(c, i);
    }
    return std::nullopt;
  }

 private:
  enum class Where { Plain, Comment, Basic, Literal, MultiLineBasic, MultiLineLiteral };
  using Kind = UnsafeTomlText::Kind;

  bool Opens(std::size_t i, std::string_view delimiter) const {
    return text_.substr(i, delimiter.size()) == delimiter;
  }

  UnsafeTomlText Unsafe(Kind kind) const { return {kind, line_}; }

  void NewLine() {
    ++line_;
    if (where_ == Where::MultiLineBasic || where_ == Where::MultiLineLiteral) return;
    where_ = Where::Plain;
    before_ = '\n';
  }

  // The "\" at i in a double-quoted string, and what it escapes. The reader asks the escaped
  // character whether it is white space; in a string of several lines white space after "\"
  // (a line-ending "\") is skipped to the next other character, which it asks again.
  std::optional<UnsafeTomlText> Escape(std::size_t& i) {
    if (i + 1 >= text_.size()) return std::nullopt;
    const char escaped = text_[i + 1];
    if (IsNonAscii(escaped)) return Unsafe(Kind::NonAsciiOutsideStrings);
    if (where_ == Where::MultiLineBasic && IsTomlWhiteSpace(escaped)) {
      std::size_t next = i + 1;
      for (; next < text_.size() && IsTomlWhiteSpace(text_[next]); ++next) {
        if (text_[next] == '\n') ++line_;
      }
      if (next < text_.size() && IsNonAscii(text_[next])) {
        return Unsafe(Kind::ContinuedIntoNonAscii);
      }
      i = next - 1;
      return std::nullopt;
    }
    if (escaped != '\n') ++i;  // a one-line string's "\" at the end of a line is a fault
    return std::nullopt;
  }

  void Step(char c, std::size_t& i) {
    switch (where_) {
      case Where::Plain:
        if (c == '#') {
          where_ = Where::Comment;
        } else if ((c == '"' || c == '\'') && MayOpenString(before_)) {
          const bool basic = c == '"';
          const bool multiLine = Opens(i, basic ? "\"\"\"" : "'''");
          where_ = basic ? (multiLine ? Where::MultiLineBasic : Where::Basic)
                         : (multiLine ? Where::MultiLineLiteral : Where::Literal);
          if (multiLine) i += 2;
        }
        if (c != ' ' && c != '\t' && c != '\r') before_ = c;
        return;
      case Where::Comment:
        return;
      case Where::Basic:
        if (c == '"') where_ = Where::Plain;
        return;
      case Where::Literal:
        if (c == '\'') where_ = Where::Plain;
        return;
      case Where::MultiLineBasic:
      case Where::MultiLineLiteral:
        if (Opens(i, where_ == Where::MultiLineBasic ? "\"\"\"" : "'''")) {
          where_ = Where::Plain;
          i += 2;
        }
        return;
    }
  }

  std::string_view text_;
  Where where_ = Where::Plain;
  std::size_t line_ = 1;
  char before_ = '\n';  // the line's last character outside strings, spaces aside
};

}  // namespace

std::optional<UnsafeTomlText> FindUnsafeTomlText(std::string_view text) {
  return Scanner(text).FirstUnsafe();
}
