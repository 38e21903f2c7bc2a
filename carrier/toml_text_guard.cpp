#include "carrier/toml_text_guard.h"

#include <string>
#include <vector>

#include "carrier/carrier_messages.h"

namespace {

bool IsNonAscii(char c) { return static_cast<unsigned char>(c) >= 0x80; }
bool IsTomlWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// What ends a bare value for the reader (numbers, dates, true, false, or a faulty one).
bool EndsBareValue(char c) {
  return IsTomlWhiteSpace(c) || c == ']' || c == '}' || c == ',' || c == '#';
}

// Whether a bare value is read as a date or a time: "1979-05-27", "07:32:00". The reader assumes
// digits where such a value goes on (after "T", or its space) and fails its assertion on anything
// else; no figure of a materials file is a date or a time.
// The reader also takes any ten characters (underscores aside) that begin with a digit and have
// "-" fifth and eighth for a date ("968-----x="), and reads a time after its space.
bool IsDateOrTime(std::string_view text) {
  std::string value;
  for (const char c : text) {
    if (c != '_') value += c;
  }
  const auto digit = [&value](std::size_t at) { return value[at] >= '0' && value[at] <= '9'; };
  if (value.find(':') != std::string::npos) return true;
  if (value.size() == 10 && digit(0) && value[4] == '-' && value[7] == '-') return true;
  return value.size() >= 5 && digit(0) && digit(1) && digit(2) && digit(3) && value[4] == '-';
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
      } else if (c == '}' && expect_ == Expect::Value && !nests_.empty() &&
                 nests_.back() == Nest::Array) {
        return UnsafeTomlText{Kind::BraceInArray, line_};  // the reader takes it for a value
      } else if (c == '[' && expect_ != Expect::Value && !OpensHeader(i)) {
        return UnsafeTomlText{Kind::BracketInKey, line_};
      } else if (expect_ == Expect::Value && c != '[' && c != '{' && c != ']') {
        // a bare value: the reader reads on to what ends it, asking every character
        const std::size_t start = i;
        for (; i < text_.size() && !EndsBareValue(text_[i]); ++i) {
          if (IsNonAscii(text_[i])) return UnsafeTomlText{Kind::NonAsciiOutsideStrings, line_};
        }
        if (IsDateOrTime(text_.substr(start, i - start))) {
          return UnsafeTomlText{Kind::DateOrTime, line_};
        }
        expect_ = Expect::After;
      } else {
        Punctuation(c);  // a quote where nothing may begin too: the reader stops there
        if (nests_.size() + keyDepth_ > kMostTomlDepth) {
          return UnsafeTomlText{Kind::TooDeep, line_};
        }
        ++i;
      }
    }
    return std::nullopt;
  }

 private:
  using Kind = UnsafeTomlText::Kind;
  enum class Expect { Key, Value, After };  // what may come next
  enum class Nest { Array, InlineTable, TableHeader };

  // Whether the "[" at i, where a key is to come, opens a header the reader can take: at the
  // start of a line's content, going on (past "[" right after it and white space) with the
  // table's name or "]"; or it is the second of "[[". The reader assumes a header's name begins
  // there and fails its assertion on anything else.
  bool OpensHeader(std::size_t i) const {
    if (!nests_.empty()) {
      return nests_.size() == 1 && nests_.back() == Nest::TableHeader && keyDepth_ == 0 && i > 0 &&
             text_[i - 1] == '[' && !headerIsArray_;
    }
    const auto skipBlanks = [this](std::size_t at) {
      while (at < text_.size() && (text_[at] == ' ' || text_[at] == '\t')) ++at;
      return at;
    };
    std::size_t at = skipBlanks(i + 1);
    if (at == i + 1 && at < text_.size() && text_[at] == '[') at = skipBlanks(at + 1);
    if (at >= text_.size()) return true;
    const char c = text_[at];
    return c == ']' || c == '"' || c == '\'' || c == '_' || c == '-' || (c >= 'A' && c <= 'Z') ||
           (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  }

  void NewLine() {
    ++line_;
    keyDepth_ = 0;
    if (!nests_.empty() && nests_.back() == Nest::Array) return;  // an array may go on
    nests_.clear();
    headerIsArray_ = false;
    expect_ = Expect::Key;
  }

  void Punctuation(char c) {
    const Nest inner = nests_.empty() ? Nest::TableHeader : nests_.back();
    switch (c) {
      case '=':
        expect_ = Expect::Value;
        keyDepth_ = 0;
        return;
      case '.':
        if (expect_ == Expect::After) ++keyDepth_;  // a dotted key goes one level deeper
        expect_ = Expect::Key;
        return;
      case ',':
        expect_ = inner == Nest::InlineTable ? Expect::Key : Expect::Value;
        keyDepth_ = 0;
        return;
      case '[':
        if (expect_ == Expect::Value) {
          nests_.push_back(Nest::Array);
        } else {
          headerIsArray_ = !nests_.empty();  // the second of "[["
          nests_.push_back(Nest::TableHeader);
          expect_ = Expect::Key;
        }
        return;
      case '{':
        nests_.push_back(Nest::InlineTable);
        expect_ = Expect::Key;
        keyDepth_ = 0;
        return;
      case ']':
      case '}':
        if (!nests_.empty()) nests_.pop_back();
        if (nests_.empty()) headerIsArray_ = false;
        expect_ = Expect::After;
        keyDepth_ = 0;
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
  std::size_t keyDepth_ = 0;    // the dots of the dotted key being read
  bool headerIsArray_ = false;  // the header being read opened with two brackets
};

}  // namespace

std::optional<UnsafeTomlText> FindUnsafeTomlText(std::string_view text) {
  return Scanner(text).FirstUnsafe();
}

std::string UnsafeTomlSentence(const UnsafeTomlText& unsafe) {
  using Kind = UnsafeTomlText::Kind;
  return unsafe.kind == Kind::ContinuedIntoNonAscii ? Say(kMaterialFileContinuedNonAscii)
         : unsafe.kind == Kind::TooDeep
             ? Say(kMaterialFileTooDeep, {std::to_string(kMostTomlDepth)})
         : unsafe.kind == Kind::BracketInKey ? Say(kMaterialFileBracketInKey)
         : unsafe.kind == Kind::DateOrTime   ? Say(kMaterialFileDateOrTime)
         : unsafe.kind == Kind::BraceInArray ? Say(kMaterialFileBraceInArray)
                                             : Say(kMaterialFileNonAsciiOutsideStrings);
}
