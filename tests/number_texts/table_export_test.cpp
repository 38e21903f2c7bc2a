/*
 * Checks the two text forms of a results table: the CSV of the whole table and the tab-separated
 * box of a selection. A helper fills all 100 rows with the same four texts, so the expected output
 * can be cut out at fixed offsets. Single cells are then given a text and a more exact number, to
 * show that the number is what gets written.
 */
#include "number_texts/table_export.h"

#include <gtest/gtest.h>

#include "base/exceptions.h"

namespace {

ResultsTable SmallTable(const char* T, const char* EF, const char* n, const char* p,
                        const char* separator = ".") {
  ResultsTable table;
  WriteHeadingRow(table);
  table.SetSeparator(separator);
  for (int row = 1; row <= 100; ++row) {
    table.SetCellText(0, row, T);
    table.SetCellText(1, row, EF);
    table.SetCellText(2, row, n);
    table.SetCellText(3, row, p);
  }
  return table;
}

TEST(TableCsvText, ShortestNumbersWithAPointAndCrlf) {
  const std::string csv = TableCsvText(SmallTable("0300", "0.96049", "9.90650E+15", "0.00000E+00"));
  // The heading is 21 characters and CRLF, so row 1 starts at 23; that row is 24 characters and
  // CRLF, hence 26.
  EXPECT_EQ(csv.substr(0, 23), "T_K,EF_eV,n_cm3,p_cm3\r\n");
  EXPECT_EQ(csv.substr(23, 26), "300,0.96049,9.9065e+15,0\r\n");
  // One heading and 100 rows, the last of them ended by a line break too.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 101);
  // A table written with "," gives the same CSV.
  EXPECT_EQ(TableCsvText(SmallTable("0300", "0,96049", "9,90650E+15", "0,00000E+00", ",")), csv);
  EXPECT_THROW(TableCsvText(ResultsTable()), EConvertError);
}

// The numbers kept beside the texts carry every digit; the texts only what the pattern shows.
TEST(TableCsvText, ReadsTheNumbersBesideTheTexts) {
  ResultsTable table = SmallTable("0300", "0.96049", "9.90650E+15", "0.00000E+00");
  table.SetCell(0, 1, "2.5", 2.5);
  table.SetCell(2, 1, "9.90650E+15", 9.906504321e15);
  const std::string csv = TableCsvText(table);
  // These 30 characters end with the carriage return; the line feed after it is left out of the
  // cut.
  EXPECT_EQ(csv.substr(23, 30), "2.5,0.96049,9.906504321e+15,0\r");
}

TEST(TableSelectionText, BoxOfTheChosenCellsWithTabs) {
  const ResultsTable table = SmallTable("0300", "0.96049", "9.90650E+15", "7.37747E+02");
  EXPECT_EQ(TableSelectionText(table, {{2, 1}}), "9.90650E+15\n");
  // Cells are {column, row}, and row 0 is the heading.
  EXPECT_EQ(TableSelectionText(table, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}),
            "T[K]\tEF(T)[eV]\n0300\t0.96049\n");
  // Not chosen within the box: empty.
  EXPECT_EQ(TableSelectionText(table, {{0, 1}, {2, 2}}), "0300\t\t\n\t\t9.90650E+15\n");
  EXPECT_EQ(TableSelectionText(table, {}), "");
}

TEST(TableSelectionText, NumbersWithEveryDigitAndTheTablesSeparator) {
  ResultsTable table = SmallTable("0300", "0,96049", "9,90650E+15", "7,37747E+02", ",");
  table.SetCell(1, 1, "0,96049", 0.960487654321);
  table.SetCell(0, 2, "2,5", 2.5);
  EXPECT_EQ(TableSelectionText(table, {{0, 0}, {1, 1}, {0, 2}}),
            "T[K]\t\n\t0,960487654321\n2,5\t\n");
}

}  // namespace
