#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "number_texts/results_table.h"

// The table as CSV (RFC 4180: "," between fields, CRLF line ends, "." as the point whatever the
// table's separator): the heading T_K,EF_eV,n_cm3,p_cm3 and the 100 data rows, each number the
// shortest text that reads back to the cell's number (ReadCellNumber). A cell that is not a
// number throws EConvertError, as a save does.
std::string TableCsvText(const ResultsTable& table);

// The cells of the table as tab-separated text for the clipboard, as spreadsheets paste it: the
// rows from the first to the last one that holds a chosen cell, the columns likewise, each line
// ended by a line feed; cells within that box but not chosen are left empty. Row 0 is the
// heading row, copied as its text; a data cell with a number is copied as the shortest text of
// that number with the table's separator (every digit, as a spreadsheet of that region reads
// it), any other cell as its text. Each cell is (column, row).
struct TableCell {
  int column;
  int row;
};
std::string TableSelectionText(const ResultsTable& table, const std::vector<TableCell>& cells);
