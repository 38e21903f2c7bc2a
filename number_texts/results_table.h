#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The results table: 4 columns (T, EF, n, p) by 101 rows, row 0 the heading row and rows 1 to
// 100 the data rows. It holds texts, and it is the only store of results: what is saved and
// what the plain charts show is read back from these texts. Beside each text it keeps the
// number the text was made from (calculated, or read from a file), and the decimal separator
// the texts were made with; the exports and analyses read those, so that they carry every digit
// and keep working after the regional setting changes. A cell never written reads as the empty
// text, and writing the empty text clears it. Addresses outside the table are ignored on writing
// and read as the empty text.
class ResultsTable {
 public:
  static constexpr int kColumnCount = 4;
  static constexpr int kRowCount = 101;
  static constexpr int kFirstDataRow = 1;
  static constexpr int kLastDataRow = 100;

  // Told the column and row of every cell written, so that a view can repaint it.
  using CellChangedHandler = std::function<void(int column, int row)>;

  // Writes a text with no number behind it.
  void SetCellText(int column, int row, std::string text);
  // Writes a text and the number it shows.
  void SetCell(int column, int row, std::string text, double number);
  const std::string& GetCellText(int column, int row) const;
  std::optional<double> GetCellNumber(int column, int row) const;

  // The decimal separator of the data texts.
  // A new string moved in: g++ 12 at -O3 warns falsely (-Wrestrict) on assigning a view.
  void SetSeparator(std::string_view separator) { separator_ = std::string(separator); }
  const std::string& Separator() const { return separator_; }

  void SetCellChangedHandler(CellChangedHandler handler);

 private:
  static bool Contains(int column, int row);
  static std::size_t IndexOf(int column, int row);

  std::array<std::string, kColumnCount * kRowCount> cells_;
  std::array<std::optional<double>, kColumnCount * kRowCount> numbers_;
  std::string separator_ = ".";
  CellChangedHandler cellChanged_;
};

// Writes the heading row: "T[K]", "EF(T)[eV]", "n(T)", "p(T)".
void WriteHeadingRow(ResultsTable& table);

// Rows 0 to 100 of the table, a line each, the four cells separated by tabs.
std::string ResultsTableText(const ResultsTable& table);

// The number of a data cell: the one kept beside its text, else its text read with the table's
// separator (EConvertError, EOverflow).
double ReadCellNumber(const ResultsTable& table, int column, int row);
