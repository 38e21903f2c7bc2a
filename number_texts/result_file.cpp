#include "number_texts/result_file.h"

#include <fcntl.h>
#include <locale.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

#include "base/error_reason.h"
#include "base/exceptions.h"
#include "number_texts/atomic_file_write.h"
#include "number_texts/float_chars.h"
#include "number_texts/number_format.h"
#include "number_texts/number_parse.h"
#include "number_texts/regular_file.h"
#include "number_texts/result_columns.h"
#include "number_texts/results_messages.h"

namespace {

constexpr int kFirstRow = ResultsTable::kFirstDataRow;
constexpr int kLastRow = ResultsTable::kLastDataRow;
constexpr int kSignificantDigits = 6;
constexpr int kCtrlZ = 0x1A;

std::string Reason(int error) { return ErrorReason(error); }

locale_t ClassicLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return locale;
}

// Reads the numbers of a result file one after another, as a C++ stream reads doubles.
class NumberReader {
 public:
  explicit NumberReader(std::FILE* file) : file_(file) {}

  // The next number, or false: at the end of the text, at a character that cannot begin a
  // number, where the number breaks off (a sign or "." without digits, an "e" without exponent
  // digits), where its text runs past kLongestNumberText bytes, or where its value lies beyond
  // the double range. After one failure every later read fails too, without reading further.
  bool Read(double& value) {
    if (failed_) return false;
    SkipWhiteSpace();
    run_.clear();
    if (Peek() == '+' || Peek() == '-') Keep();
    bool digits = false, point = false;
    for (;;) {
      const int c = Peek();
      if (c >= '0' && c <= '9') {
        digits = true;
      } else if (c == '.' && !point) {
        point = true;
      } else {
        break;
      }
      if (!Keep()) return Fail();
    }
    if (!digits) return Fail();
    if (Peek() == 'e' || Peek() == 'E') {
      if (!Keep()) return Fail();
      if ((Peek() == '+' || Peek() == '-') && !Keep()) return Fail();
      bool exponentDigits = false;
      while (Peek() >= '0' && Peek() <= '9') {
        exponentDigits = true;
        if (!Keep()) return Fail();
      }
      if (!exponentDigits) return Fail();
    }
    // Correctly rounded to the nearest double; below the range that is a subnormal number or
    // zero, which is read as it is. Beyond the range there is no double to read.
    errno = 0;
    const double read = strtod_l(run_.c_str(), nullptr, ClassicLocale());
    if (errno == ERANGE && std::isinf(read)) return Fail();
    value = read;
    return true;
  }

  // Passes over the byte-order mark some editors put before UTF-8 text. Anything else is left to
  // be read: a lone 0xEF, which cannot begin a number, still ends the reading where it stands.
  void SkipByteOrderMark() {
    if (Peek() != 0xEF) return;
    peeked_ = kNone;
    if (getc_unlocked(file_) == 0xBB && getc_unlocked(file_) == 0xBF) return;
    peeked_ = 0xEF;
  }

  bool ReadError() const { return std::ferror(file_) != 0; }
  // Whether the text ends right after what was read, with no line end or space.
  bool AtEnd() { return Peek() == EOF; }
  // Whether what was read is followed by a character that separates nothing ("1.2" of "1.2.3").
  bool RunsOn() {
    const int c = Peek();
    return c != EOF && !IsWhiteSpace(c);
  }

 private:
  bool Fail() {
    failed_ = true;
    return false;
  }

  // The next byte of the text: CR bytes are dropped, and Ctrl-Z ends the text.
  int Peek() {
    if (peeked_ == kNone) {
      int c;
      do {
        c = getc_unlocked(file_);  // one thread reads the file
      } while (c == '\r');
      if (c == kCtrlZ) c = EOF;
      peeked_ = c;
    }
    return peeked_;
  }

  char Take() {
    const int c = Peek();
    peeked_ = kNone;
    return static_cast<char>(c);
  }

  // Takes the next byte into the number's text; false once the text would grow too long.
  bool Keep() {
    if (run_.size() == kLongestNumberText) return false;
    run_ += Take();
    return true;
  }

  static bool IsWhiteSpace(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f';
  }

  void SkipWhiteSpace() {
    while (IsWhiteSpace(Peek())) Take();
  }

  static constexpr int kNone = -2;
  std::FILE* file_;
  std::string run_;
  int peeked_ = kNone;
  bool failed_ = false;
};

}  // namespace

std::string ResultFileNumber(double value) {
  std::array<char, 32> text{};
  char* end = PrecisionChars(text.data(), text.data() + text.size(), value,
                             std::chars_format::general, kSignificantDigits);
  return std::string(text.data(), end);
}

std::string ResultFileText(const ResultsTable& table, std::string_view separator) {
  std::string text;
  text.reserve(100 * 48);
  for (int row = kFirstRow; row <= kLastRow; ++row) {
    double values[ResultsTable::kColumnCount];
    for (int column = ResultsTable::kColumnCount - 1; column >= 0; --column) {
      values[column] = ParseDouble(table.GetCellText(column, row), separator);
    }
    for (double value : values) {
      text += ResultFileNumber(value);
      text += ' ';
    }
    text += "\r\n";
  }
  return text;
}

void SaveResultFile(const ResultsTable& table, const std::string& path,
                    std::string_view separator) {
  WriteFileAtomically(path, ResultFileText(table, separator));
}

std::string ShortReadMessage(const std::string& name, const ShortRead& where) {
  const auto heading = [](int column) {
    return std::string(kResultColumns[static_cast<std::size_t>(column)].heading);
  };
  std::string message;
  if (where.Failed()) {
    message = Say(kShortReadFailed, {name, std::to_string(where.row), heading(where.column)});
  }
  if (where.RunsOn()) {
    message +=
        Say(kShortReadRunOn, {name, std::to_string(where.runOnRow), heading(where.runOnColumn)});
  }
  if (where.MayBeCut()) {
    message += Say(kShortReadCut, {name, std::to_string(where.cutRow), heading(where.cutColumn)});
  }
  return message;
}

std::optional<ShortRead> OpenResultFile(const std::string& path, ResultsTable& table,
                                        std::string_view separator) {
  const File file = OpenRegularFile(path);
  return ReadResultFile(file.get(), path, table, separator);
}

std::optional<ShortRead> ReadResultFile(std::FILE* file, const std::string& name,
                                        ResultsTable& table, std::string_view separator) {
  NumberReader reader(file);
  reader.SkipByteOrderMark();
  // T, EF, n and p, as the reads leave them: a failed read keeps the former value.
  using Values = std::array<double, ResultsTable::kColumnCount>;
  int rowBeingRead = kFirstRow;
  ShortRead where;
  // A number that runs on into characters no number begins with is a failed read, named as such;
  // it runs on into the next cell only where that cell is read.
  bool lastRanOn = false;
  const auto readRow = [&](Values& values) {
    for (std::size_t column = 0; column < values.size(); ++column) {
      if (!reader.Read(values[column])) {
        if (!where.Failed()) {
          where.row = rowBeingRead;
          where.column = static_cast<int>(column);
          if (lastRanOn) where.runOnRow = where.runOnColumn = 0;
        }
        return false;
      }
      lastRanOn = false;
      if (reader.AtEnd()) {
        where.cutRow = rowBeingRead;
        where.cutColumn = static_cast<int>(column);
      } else if (!where.RunsOn() && reader.RunsOn()) {
        where.runOnRow = rowBeingRead;
        where.runOnColumn = static_cast<int>(column);
        lastRanOn = true;
      }
    }
    return true;
  };
  const auto readError = [&] { return EInOutError(Say(kCannotLoad, {name, Reason(errno)})); };

  Values values{};
  if (!readRow(values)) {
    if (reader.ReadError()) throw readError();
    throw EInOutError(Say(kNoFirstRow, {name}));
  }
  std::array<Values, kLastRow - kFirstRow + 1> rows;
  rows[0] = values;
  for (std::size_t row = 1; row < rows.size(); ++row) {
    ++rowBeingRead;
    readRow(values);  // once a read fails, the rest of the rows repeat the last values read
    rows[row] = values;
  }
  if (reader.ReadError()) throw readError();

  // Temperatures are shown whole, as the table shows its own; a file that holds one that is not
  // (a 2.5 K grid) shows them with up to three decimals, as a grid that is not whole is shown, so
  // that the table plots and saves what the file holds.
  bool wholeTemperatures = true;
  for (const Values& row : rows)
    wholeTemperatures = wholeTemperatures && row[0] == std::floor(row[0]);
  const auto pattern = [&](std::size_t column) {
    return column == 0 ? TemperaturePattern(wholeTemperatures) : kResultColumns[column].pattern;
  };
  // A short file repeats its last values down the table: a value equal to the one above it, bit
  // for bit, takes the text already made.
  std::array<std::string, ResultsTable::kColumnCount> texts;
  for (int row = kFirstRow; row <= kLastRow; ++row) {
    const auto index = static_cast<std::size_t>(row - kFirstRow);
    for (std::size_t column = 0; column < texts.size(); ++column) {
      const double value = rows[index][column];
      if (index == 0 || std::memcmp(&value, &rows[index - 1][column], sizeof value) != 0) {
        texts[column] = FormatNumber(pattern(column), value, separator);
      }
      table.SetCell(static_cast<int>(column), row, texts[column], value);
    }
  }
  table.SetSeparator(separator);
  if (!where.Failed() && !where.MayBeCut() && !where.RunsOn()) return std::nullopt;
  return where;
}
