#include "carrier/toml_text_guard.h"

#include <vector>

namespace {

bool IsNonAscii(char c) { return static_cast<unsigned char>(c) >= 0x80; }
bool IsTomlWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// What ends a bare value for the reader (numbers, dates, true, false, or a faulty one).
bool EndsBareValue(char c) {
  return IsTomlWhiteSpace(c) || c == ']' || c == '}' || c == ',' || c == '#';
}

// Follows the text as the reader does, far enough to know where it asks a character whether it
// is white space: strings ("...", '...', """...""", '''...''', escapes in the double-quoted
// ones) where a key or a value may begin, comments, bare keys and bare values. Anything else
// (a character beyond ASCII outside a string or comment) is where the reader would ask.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  std::optional<UnsafeTomlText> FirstUnsafe() {
    std::size_t i = text_.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    while (i < text_.size()) {
      const char c = text_[i];
      if (c == '\n') {
        NewLine();
        ++i;
      } else if (c == '#') {
        i = text_.find('\n', i);  // a comment, to the end of its line
        if (i == std::string_view::npos) break;
      } else if ((c == '"' || c == '\'') && expect_ != Expect::After) {
        if (auto unsafe = String(i)) return unsafe;
        expect_ = Expect::After;
      } else if (IsNonAscii(c)) {
        return UnsafeTomlText{Kind::NonAsciiOutsideStrings, line_};
      } else if (c == ' ' || c == '\t' || c == '\r') {
        ++i;
      } else if (expect_ == Expect::Value && c != '[' && c != '{' && c != ']') {
        // a bare value: the reader reads on to what ends it, asking every character
        for (; i < text_.size() && !EndsBareValue(text_[i]); ++i) {
          if (IsNonAscii(text_[i])) return UnsafeTomlText{Kind::NonAsciiOutsideStrings, line_};
        }
        expect_ = Expect::After;
      } else {
        Punctuation(c);  // a quote where nothing may begin too: the reader stops there
        ++i;
      }
    }
    return std::nullopt;
  }

 private:
  using Kind = UnsafeTomlText::Kind;
  enum class Expect { Key, Value, After };  // what may come next
  enum class Nest { Array, InlineTable, TableHeader };

  void NewLine() {
    ++line_;
    if (!nests_.empty() && nests_.back() == Nest::Array) return;  // an array may go on
    nests_.clear();
    expect_ = Expect::Key;
  }

  void Punctuation(char c) {
    const Nest inner = nests_.empty() ? Nest::TableHeader : nests_.back();
    switch (c) {
      case '=':
        expect_ = Expect::Value;
        return;
      case '.':
        expect_ = Expect::Key;
        return;
      case ',':
        expect_ = inner == Nest::InlineTable ? Expect::Key : Expect::Value;
        return;
      case '[':
        nests_.push_back(expect_ == Expect::Value ? Nest::Array : Nest::TableHeader);
        if (expect_ != Expect::Value) expect_ = Expect::Key;
        return;
      case '{':
        nests_.push_back(Nest::InlineTable);
        expect_ = Expect::Key;
        return;
      case ']':
      case '}':
        if (!nests_.empty()) nests_.pop_back();
        expect_ = Expect::After;
        return;
      default:
        // a bare key's character, or a fault the reader stops at
        if (expect_ == Expect::Key) expect_ = Expect::After;
        return;
    }
  }

  // The string that opens at i; i ends past it (or at the end of its line, unclosed).
  std::optional<UnsafeTomlText> String(std::size_t& i) {
    const char quote = text_[i];
    const std::string_view triple = quote == '"' ? "\"\"\"" : "'''";
    const bool multiLine = text_.substr(i, 3) == triple;
    i += multiLine ? 3 : 1;
    while (i < text_.size()) {
      const char c = text_[i];
      if (multiLine && text_.substr(i, 3) == triple) {
        i += 3;
        return std::nullopt;
      }
      if (!multiLine && c == quote) {
        ++i;
        return std::nullopt;
      }
      if (c == '\n') {
        if (!multiLine) return std::nullopt;  // unclosed: the reader stops here
        ++line_;
      }
      if (quote == '"' && c == '\\') {
        if (auto unsafe = Escape(i, multiLine)) return unsafe;
        continue;
      }
      ++i;
    }
    return std::nullopt;
  }

  // The "\" at i in a double-quoted string, and what it escapes; i ends past them. The reader
  // asks the escaped character whether it is white space; in a string of several lines white
  // space after "\" (a line-ending "\") is skipped to the next other character, which it asks
  // again.
  std::optional<UnsafeTomlText> Escape(std::size_t& i, bool multiLine) {
    ++i;
    if (i >= text_.size()) return std::nullopt;
    if (IsNonAscii(text_[i])) return UnsafeTomlText{Kind::NonAsciiOutsideStrings, line_};
    if (multiLine && IsTomlWhiteSpace(text_[i])) {
      for (; i < text_.size() && IsTomlWhiteSpace(text_[i]); ++i) {
        if (text_[i] == '\n') ++line_;
      }
      if (i < text_.size() && IsNonAscii(text_[i])) {
        return UnsafeTomlText{Kind::ContinuedIntoNonAscii, line_};
      }
      return std::nullopt;
    }
    if (text_[i] != '\n') ++i;  // a one-line string's "\" at the end of a line is a fault
    return std::nullopt;
  }

  std::string_view text_;
  std::size_t line_ = 1;
  Expect expect_ = Expect::Key;
  std::vector<Nest> nests_;
};

}  // namespace

std::optional<UnsafeTomlText> FindUnsafeTomlText(std::string_view text) {
  return Scanner(text).FirstUnsafe();
}
