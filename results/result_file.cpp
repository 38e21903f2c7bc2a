#include "results/result_file.h"

#include <locale.h>
#include <stdlib.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>

#include "base/checked_float.h"
#include "base/exceptions.h"
#include "results/number_format.h"
#include "results/number_parse.h"

namespace {

constexpr int kFirstRow = ResultsTable::kFirstDataRow;
constexpr int kLastRow = ResultsTable::kLastDataRow;
constexpr int kSignificantDigits = 6;
constexpr int kCtrlZ = 0x1A;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string Reason(int error) { return std::strerror(error); }

locale_t ClassicLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return locale;
}

// Reads the numbers of a result file one after another, as a C++ stream reads doubles.
class NumberReader {
 public:
  explicit NumberReader(std::FILE* file) : file_(file) {}

  // The next number, or false: at the end of the text, at a character that cannot begin a
  // number, or where the number breaks off (a sign or "." without digits, an "e" without
  // exponent digits). After one failure every later read fails too.
  bool Read(double& value) {
    if (failed_) return false;
    SkipWhiteSpace();
    std::string run;
    if (Peek() == '+' || Peek() == '-') run += Take();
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
      run += Take();
    }
    if (!digits) return Fail();
    if (Peek() == 'e' || Peek() == 'E') {
      run += Take();
      if (Peek() == '+' || Peek() == '-') run += Take();
      bool exponentDigits = false;
      while (Peek() >= '0' && Peek() <= '9') {
        exponentDigits = true;
        run += Take();
      }
      if (!exponentDigits) return Fail();
    }
    // Correctly rounded to the nearest double: beyond the range that is an infinity, below it
    // a subnormal number or zero.
    value = strtod_l(run.c_str(), nullptr, ClassicLocale());
    return true;
  }

  bool ReadError() const { return std::ferror(file_) != 0; }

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
        c = std::getc(file_);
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

  void SkipWhiteSpace() {
    for (int c = Peek(); c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f'; c = Peek()) {
      Take();
    }
  }

  static constexpr int kNone = -2;
  std::FILE* file_;
  int peeked_ = kNone;
  bool failed_ = false;
};

}  // namespace

std::string ResultFileNumber(double value) {
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value,
                                     std::chars_format::general, kSignificantDigits);
  return std::string(text.data(), written.ptr);
}

std::string ResultFileText(const ResultsTable& table) {
  std::string text;
  text.reserve(100 * 48);
  for (int row = kFirstRow; row <= kLastRow; ++row) {
    double values[ResultsTable::kColumnCount];
    for (int column = ResultsTable::kColumnCount - 1; column >= 0; --column) {
      values[column] = NarrowToDouble(ParseNumber(table.GetCellText(column, row)));
    }
    for (double value : values) {
      text += ResultFileNumber(value);
      text += ' ';
    }
    text += "\r\n";
  }
  return text;
}

void SaveResultFile(const ResultsTable& table, const std::string& path) {
  const std::string text = ResultFileText(table);
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) throw EInOutError("'" + path + "' に保存できません: " + Reason(errno));
  const bool written = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() &&
                       std::fflush(file.get()) == 0;
  const int writeError = errno;
  if (std::fclose(file.release()) != 0 || !written) {
    throw EInOutError("'" + path +
                      "' への書き込みに失敗しました: " + Reason(written ? errno : writeError));
  }
}

void OpenResultFile(const std::string& path, ResultsTable& table) {
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) throw EInOutError("'" + path + "' を開けません: " + Reason(errno));
  ReadResultFile(file.get(), path, table);
}

void ReadResultFile(std::FILE* file, const std::string& name, ResultsTable& table) {
  NumberReader reader(file);
  // T, EF, n and p, as the reads leave them: a failed read keeps the former value.
  using Values = std::array<double, ResultsTable::kColumnCount>;
  const auto readRow = [&reader](Values& values) {
    for (double& value : values) {
      if (!reader.Read(value)) return false;
    }
    return true;
  };
  const auto readError = [&] {
    return EInOutError("'" + name + "' を読み込めません: " + Reason(errno));
  };

  Values values{};
  if (!readRow(values)) {
    if (reader.ReadError()) throw readError();
    throw EInOutError("'" + name +
                      "' の先頭から T, EF(T), n(T), p(T) の 4 つの数値を読み取れません");
  }
  std::array<Values, kLastRow - kFirstRow + 1> rows;
  rows[0] = values;
  for (std::size_t row = 1; row < rows.size(); ++row) {
    readRow(values);  // once a read fails, the rest of the rows repeat the last values read
    rows[row] = values;
  }
  if (reader.ReadError()) throw readError();

  for (int row = kFirstRow; row <= kLastRow; ++row) {
    const Values& read = rows[static_cast<std::size_t>(row - kFirstRow)];
    table.SetCellText(0, row, FormatNumber(NumberPattern::Whole, read[0]));
    table.SetCellText(1, row, FormatNumber(NumberPattern::FiveDecimals, read[1]));
    table.SetCellText(2, row, FormatNumber(NumberPattern::Scientific, read[2]));
    table.SetCellText(3, row, FormatNumber(NumberPattern::Scientific, read[3]));
  }
}
