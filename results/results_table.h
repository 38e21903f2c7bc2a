#pragma once

#include <array>
#include <functional>
#include <string>

// The results table: 4 columns (T, EF, n, p) by 101 rows, row 0 the heading row and rows 1 to
// 100 the data rows. It holds texts, and it is the only store of results: what is saved or
// plotted is read back from these texts. A cell never written reads as the empty text, and
// writing the empty text clears it. Addresses outside the table are ignored on writing and
// read as the empty text.
class ResultsTable {
 public:
  static constexpr int kColumnCount = 4;
  static constexpr int kRowCount = 101;
  static constexpr int kFirstDataRow = 1;
  static constexpr int kLastDataRow = 100;

  // Told the column and row of every cell written, so that a view can repaint it.
  using CellChangedHandler = std::function<void(int column, int row)>;

  void SetCellText(int column, int row, std::string text);
  const std::string& GetCellText(int column, int row) const;

  void SetCellChangedHandler(CellChangedHandler handler);

 private:
  static bool Contains(int column, int row);
  static std::size_t IndexOf(int column, int row);

  std::array<std::string, kColumnCount * kRowCount> cells_;
  CellChangedHandler cellChanged_;
};

// Writes the heading row: "T[K]", "EF(T)[eV]", "n(T)", "p(T)".
void WriteHeadingRow(ResultsTable& table);
