/*
 * Stores the cells as one flat array behind a bounds check shared by reading and writing, and
 * reports each stored text to an optional handler.
 */
#include "results/results_table.h"

#include <utility>

namespace {
const std::string kEmptyText;
}  // namespace

bool ResultsTable::Contains(int column, int row) {
  return column >= 0 && column < kColumnCount && row >= 0 && row < kRowCount;
}

std::size_t ResultsTable::IndexOf(int column, int row) {
  // Row by row: column 2 of row 3 is cell 3 * 4 + 2 = 14.
  return static_cast<std::size_t>(row * kColumnCount + column);
}

void ResultsTable::SetCellText(int column, int row, std::string text) {
  if (!Contains(column, row)) return;
  cells_[IndexOf(column, row)] = std::move(text);
  // Called after the store, so a handler that reads the cell gets the new text; an unchanged text
  // is reported too.
  if (cellChanged_) cellChanged_(column, row);
}

const std::string& ResultsTable::GetCellText(int column, int row) const {
  // A reference is returned, so the empty text must outlive the call.
  if (!Contains(column, row)) return kEmptyText;
  return cells_[IndexOf(column, row)];
}

void ResultsTable::SetCellChangedHandler(CellChangedHandler handler) {
  cellChanged_ = std::move(handler);
}

void WriteHeadingRow(ResultsTable& table) {
  static const char* const kHeadings[ResultsTable::kColumnCount] = {"T[K]", "EF(T)[eV]", "n(T)",
                                                                    "p(T)"};
  for (int column = 0; column < ResultsTable::kColumnCount; ++column) {
    table.SetCellText(column, 0, kHeadings[column]);
  }
}
