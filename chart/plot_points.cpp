/*
 * Turns results into points against 1000/T, from table texts, from the table's stored numbers or
 * from calculated rows. These three share InverseTemperature, which refuses a T of zero, and fill
 * three series side by side, so the same row gives each of them one point at the same x. Measured
 * densities take a separate path with one series and a plain division.
 */
#include "chart/plot_points.h"

#include "base/checked_float.h"
#include "results/number_parse.h"

namespace {

double ReadCell(const ResultsTable& table, int column, int row, std::string_view separator) {
  return NarrowToDouble(ParseNumber(table.GetCellText(column, row), separator));
}

// 1000 / T in extended precision, narrowed to a double.
double InverseTemperature(double T) {
  // Checked by hand because a floating-point division by zero would normally give an infinity, not
  // an exception.
  if (T == 0) throw EZeroDivide();
  return NarrowToDouble(1000.0L / static_cast<long double>(T));
}

void AddRow(PlotPoints& points, double T, double EF, double n, double p) {
  const double x = InverseTemperature(T);
  points.fermiLevel.AddPoint(x, EF, "", DefaultPointColor);
  points.electrons.AddPoint(x, n, "", DefaultPointColor);
  points.holes.AddPoint(x, p, "", DefaultPointColor);
}

}  // namespace

PlotPoints ReadPlotPoints(const ResultsTable& table, std::string_view separator) {
  PlotPoints points;
  for (int row = ResultsTable::kFirstDataRow; row <= ResultsTable::kLastDataRow; ++row) {
    // x is formed before the other cells are read, so a zero T is reported ahead of an unreadable
    // EF, n or p.
    const double x = InverseTemperature(ReadCell(table, 0, row, separator));
    const double EF = ReadCell(table, 1, row, separator);
    const double n = ReadCell(table, 2, row, separator);
    const double p = ReadCell(table, 3, row, separator);
    points.fermiLevel.AddPoint(x, EF, "", DefaultPointColor);
    points.electrons.AddPoint(x, n, "", DefaultPointColor);
    points.holes.AddPoint(x, p, "", DefaultPointColor);
  }
  return points;
}

PlotPoints ReadExactPlotPoints(const ResultsTable& table) {
  PlotPoints points;
  for (int row = ResultsTable::kFirstDataRow; row <= ResultsTable::kLastDataRow; ++row) {
    AddRow(points, ReadCellNumber(table, 0, row), ReadCellNumber(table, 1, row),
           ReadCellNumber(table, 2, row), ReadCellNumber(table, 3, row));
  }
  return points;
}

PlotPoints PlotPointsOf(const std::vector<ModelRow>& rows) {
  PlotPoints points;
  for (const ModelRow& row : rows) AddRow(points, row.T, row.EF, row.n, row.p);
  return points;
}

SeriesPoints MeasuredPlotPoints(const MeasuredData& data) {
  SeriesPoints points;
  for (std::size_t i = 0; i < data.T.size(); ++i) {
    // `density` is indexed by T's positions and must be at least as long.
    points.AddPoint(1000 / data.T[i], data.density[i], {}, DefaultPointColor);
  }
  return points;
}
