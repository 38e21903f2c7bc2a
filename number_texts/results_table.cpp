/*
 * Stores the table's cells in two flat arrays that share one index, a text in the first and an
 * optional number in the second. Each write changes both entries before the handler runs, so a
 * view that reads the cell from the handler gets the new pair. ReadCellNumber takes the kept
 * number and parses the text only where there is none.
 */
#include "number_texts/results_table.h"

#include <utility>

#include "number_texts/number_parse.h"
#include "number_texts/result_columns.h"

namespace {
// Returned by reference for addresses outside the table, so it has to outlive the call.
const std::string kEmptyText;
}  // namespace

// Has to be checked before IndexOf: column 4 of row 0 would give index 4, which is column 0 of row
// 1.
bool ResultsTable::Contains(int column, int row) {
  return column >= 0 && column < kColumnCount && row >= 0 && row < kRowCount;
}

// Row by row: column 2 of row 3 is 3 * 4 + 2 = 14, and the last cell is 100 * 4 + 3 = 403.
std::size_t ResultsTable::IndexOf(int column, int row) {
  return static_cast<std::size_t>(row * kColumnCount + column);
}

void ResultsTable::SetCellText(int column, int row, std::string text) {
  if (!Contains(column, row)) return;
  cells_[IndexOf(column, row)] = std::move(text);
  // A number left from an earlier SetCell would otherwise win over the new text in ReadCellNumber.
  numbers_[IndexOf(column, row)].reset();
  if (cellChanged_) cellChanged_(column, row);
}

void ResultsTable::SetCell(int column, int row, std::string text, double number) {
  if (!Contains(column, row)) return;
  cells_[IndexOf(column, row)] = std::move(text);
  numbers_[IndexOf(column, row)] = number;
  if (cellChanged_) cellChanged_(column, row);
}

std::optional<double> ResultsTable::GetCellNumber(int column, int row) const {
  if (!Contains(column, row)) return std::nullopt;
  return numbers_[IndexOf(column, row)];
}

const std::string& ResultsTable::GetCellText(int column, int row) const {
  if (!Contains(column, row)) return kEmptyText;
  return cells_[IndexOf(column, row)];
}

void ResultsTable::SetCellChangedHandler(CellChangedHandler handler) {
  cellChanged_ = std::move(handler);
}

void WriteHeadingRow(ResultsTable& table) {
  for (int column = 0; column < ResultsTable::kColumnCount; ++column) {
    table.SetCellText(column, 0, kResultColumns[static_cast<std::size_t>(column)].heading);
  }
}

double ReadCellNumber(const ResultsTable& table, int column, int row) {
  if (const std::optional<double> number = table.GetCellNumber(column, row)) return *number;
  return ParseDouble(table.GetCellText(column, row), table.Separator());
}

NumberPattern TemperaturePattern(bool everyTemperatureWhole) {
  return everyTemperatureWhole ? NumberPattern::Whole : NumberPattern::UpToThreeDecimals;
}

std::string ResultsTableText(const ResultsTable& table) {
  std::string text;
  text.reserve(static_cast<std::size_t>(ResultsTable::kRowCount) * 48);
  for (int row = 0; row < ResultsTable::kRowCount; ++row) {
    for (int column = 0; column < ResultsTable::kColumnCount; ++column) {
      if (column > 0) text += '\t';
      text += table.GetCellText(column, row);
    }
    text += '\n';
  }
  return text;
}
