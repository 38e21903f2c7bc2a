/*
 * Turns the table into text for other programs, as CSV of the data rows or as tab-separated lines
 * of chosen cells. Both write numbers with ShortestText; the CSV needs a number in every data
 * cell, while the selection falls back to a cell's text.
 */
#include "number_texts/table_export.h"

#include <algorithm>

#include "number_texts/number_format.h"
#include "number_texts/result_columns.h"

std::string TableCsvText(const ResultsTable& table) {
  std::string text;
  for (const ResultColumn& column : kResultColumns) {
    if (!text.empty()) text += ',';
    text += column.csvKey;
  }
  text += "\r\n";
  for (int row = ResultsTable::kFirstDataRow; row <= ResultsTable::kLastDataRow; ++row) {
    for (int column = 0; column < ResultsTable::kColumnCount; ++column) {
      if (column > 0) text += ',';
      // An exception from ReadCellNumber leaves the function here, so the caller gets no partial
      // CSV.
      text += ShortestText(ReadCellNumber(table, column, row));
    }
    text += "\r\n";
  }
  return text;
}

// Cells at (1, 3) and (2, 5) span rows 3 to 5 and columns 1 to 2, so they give three lines of two
// fields, with two fields filled. A cell listed twice is still written once.
std::string TableSelectionText(const ResultsTable& table, const std::vector<TableCell>& cells) {
  if (cells.empty()) return {};
  int firstRow = cells[0].row, lastRow = cells[0].row;
  int firstColumn = cells[0].column, lastColumn = cells[0].column;
  for (const TableCell& cell : cells) {
    firstRow = std::min(firstRow, cell.row);
    lastRow = std::max(lastRow, cell.row);
    firstColumn = std::min(firstColumn, cell.column);
    lastColumn = std::max(lastColumn, cell.column);
  }
  const auto chosen = [&cells](int column, int row) {
    return std::any_of(cells.begin(), cells.end(), [&](const TableCell& cell) {
      return cell.column == column && cell.row == row;
    });
  };
  std::string text;
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
      // The tab comes before the test, so that a cell not chosen still holds its column's place.
      if (column > firstColumn) text += '\t';
      if (!chosen(column, row)) continue;
      if (const std::optional<double> number = table.GetCellNumber(column, row)) {
        text += ShortestText(*number, table.Separator());
      } else {
        text += table.GetCellText(column, row);
      }
    }
    text += '\n';
  }
  return text;
}
