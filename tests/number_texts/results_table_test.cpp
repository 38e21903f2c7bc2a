/*
 * Checks the grid of cell texts behind the results view: 4 columns by 101 rows, with row 0 for the
 * headings. A cell can also hold a number beside its text, and ReadCellNumber prefers that number
 * to parsing the text.
 */
#include "number_texts/results_table.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

TEST(ResultsTable, EveryCellStartsEmpty) {
  ResultsTable table;
  for (int row = 0; row < ResultsTable::kRowCount; ++row) {
    for (int column = 0; column < ResultsTable::kColumnCount; ++column) {
      EXPECT_EQ(table.GetCellText(column, row), "");
    }
  }
}

TEST(ResultsTable, StoresAndClearsTexts) {
  ResultsTable table;
  table.SetCellText(3, 100, "5.88800E+16");
  table.SetCellText(0, 1, "0010");
  EXPECT_EQ(table.GetCellText(3, 100), "5.88800E+16");
  EXPECT_EQ(table.GetCellText(0, 1), "0010");
  EXPECT_EQ(table.GetCellText(1, 1), "");
  table.SetCellText(3, 100, "");
  EXPECT_EQ(table.GetCellText(3, 100), "");
}

TEST(ResultsTable, IgnoresAddressesOutsideTheTable) {
  ResultsTable table;
  // Columns 4 and -1 and rows 101 and -1 lie just outside the table; writes there are dropped and
  // reads give an empty text.
  for (auto [column, row] : {std::pair{4, 0}, {-1, 0}, {0, 101}, {0, -1}}) {
    table.SetCellText(column, row, "x");
    EXPECT_EQ(table.GetCellText(column, row), "");
  }
}

TEST(ResultsTable, TellsTheViewWhichCellsChanged) {
  ResultsTable table;
  std::vector<std::pair<int, int>> changed;
  table.SetCellChangedHandler([&](int column, int row) { changed.emplace_back(column, row); });
  table.SetCellText(2, 7, "x");
  // Clearing a cell is reported like filling it, but the write outside the table below is not.
  table.SetCellText(2, 7, "");
  table.SetCellText(9, 9, "outside");
  EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{{2, 7}, {2, 7}}));
}

TEST(ResultsTable, HeadingRow) {
  ResultsTable table;
  WriteHeadingRow(table);
  EXPECT_EQ(table.GetCellText(0, 0), "T[K]");
  EXPECT_EQ(table.GetCellText(1, 0), "EF(T)[eV]");
  EXPECT_EQ(table.GetCellText(2, 0), "n(T)");
  EXPECT_EQ(table.GetCellText(3, 0), "p(T)");
  EXPECT_EQ(table.GetCellText(0, 1), "");
}

TEST(ResultsTable, KeepsTheNumberBesideTheTextUntilATextAloneReplacesIt) {
  ResultsTable table;
  // Text and number differ on purpose, so that 2.5 can only come from the stored number.
  table.SetCell(0, 1, "0003", 2.5);
  EXPECT_EQ(table.GetCellText(0, 1), "0003");
  EXPECT_EQ(table.GetCellNumber(0, 1), 2.5);
  EXPECT_EQ(ReadCellNumber(table, 0, 1), 2.5);
  // Setting a text alone drops the stored number, so a stale 2.5 cannot outlive the text it
  // belonged to.
  table.SetCellText(0, 1, "0010");
  EXPECT_FALSE(table.GetCellNumber(0, 1).has_value());
  EXPECT_EQ(ReadCellNumber(table, 0, 1), 10);  // read from the text
  EXPECT_FALSE(table.GetCellNumber(7, 1).has_value());
  // The table's own separator decides how a text is parsed, so it must be set before "0,5" is
  // read.
  table.SetSeparator(",");
  table.SetCellText(1, 1, "0,5");
  EXPECT_EQ(ReadCellNumber(table, 1, 1), 0.5);
}
