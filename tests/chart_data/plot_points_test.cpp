/*
 * Fills a results table with cell texts, turns it into three point series and checks the order,
 * values and errors of that conversion. The tests start from a common swept table and overwrite
 * single cells to reach the special cases.
 */
#include "chart_data/plot_points.h"

#include <gtest/gtest.h>

#include "base/exceptions.h"
#include "number_texts/number_format.h"

namespace {

// A table as a sweep leaves it: T = 10 r in row r.
ResultsTable SweptTable() {
  ResultsTable table;
  // Data starts at row 1. Each column is a simple multiple of the row number, so a point's y tells
  // which row it came from.
  for (int row = 1; row <= 100; ++row) {
    table.SetCellText(0, row, FormatNumber(NumberPattern::Whole, 10.0 * row, "."));
    table.SetCellText(1, row, FormatNumber(NumberPattern::FiveDecimals, 0.01 * row, "."));
    table.SetCellText(2, row, FormatNumber(NumberPattern::Scientific, 1e10 * row, "."));
    table.SetCellText(3, row, FormatNumber(NumberPattern::Scientific, 1e5 * row, "."));
  }
  return table;
}

TEST(ReadPlotPoints, OnePointPerRowWithXRisingFrom1To100) {
  const PlotPoints points = ReadPlotPoints(SweptTable(), ".");
  for (const SeriesPoints* series : {&points.fermiLevel, &points.electrons, &points.holes}) {
    ASSERT_EQ(series->Count(), 100u);
    for (std::size_t i = 0; i < 100; ++i) {
      const SeriesPoint& point = series->Points()[i];
      // Rising T means falling x, so the series runs against the table: point 0 is row 100 with
      // 1000 / 1000 = 1, and point 99 is row 1 with 1000 / 10 = 100.
      EXPECT_EQ(point.x, 1000.0 / (10.0 * static_cast<double>(100 - i)));  // row 100 first
      EXPECT_EQ(point.label, "");
      EXPECT_EQ(point.color, DefaultPointColor);
    }
  }
  EXPECT_EQ(points.fermiLevel.Points().front().x, 1.0);
  EXPECT_EQ(points.fermiLevel.Points().back().x, 100.0);
  EXPECT_EQ(points.fermiLevel.Points().back().y, 0.01);
  EXPECT_EQ(points.electrons.Points().back().y, 1e10);
  EXPECT_EQ(points.holes.Points().front().y, 1e7);
}

// x is 1000 / T formed in extended precision and then narrowed.
TEST(ReadPlotPoints, InverseTemperatureInExtendedPrecision) {
  ResultsTable table = SweptTable();
  // Leading zeros still read as 30. Rows 1 and 3 now share x = 1000 / 30, behind the 97 smaller x
  // of rows 100 down to 4, so index 97 holds that value whichever of the two comes first.
  table.SetCellText(0, 1, "0030");
  const PlotPoints points = ReadPlotPoints(table, ".");
  EXPECT_EQ(points.holes.Points()[97].x, static_cast<double>(1000.0L / 30.0L));
}

TEST(ReadPlotPoints, Errors) {
  // A table with no texts set fails at conversion rather than giving empty series.
  EXPECT_THROW(ReadPlotPoints(ResultsTable(), "."), EConvertError);
  ResultsTable zero = SweptTable();
  zero.SetCellText(0, 5, "0000");
  zero.SetCellText(1, 5, "bad");  // T is read, and divided by, first
  EXPECT_THROW(ReadPlotPoints(zero, "."), EZeroDivide);
  ResultsTable bad = SweptTable();
  // Both cells of row 7 are unreadable, and the message must name the one in column 2: n is
  // converted before p.
  bad.SetCellText(3, 7, "bad p");
  bad.SetCellText(2, 7, "bad n");
  try {
    ReadPlotPoints(bad, ".");
    FAIL() << "no error";
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message(), "'bad n' は浮動小数点数ではありません");
  }
}

}  // namespace
