#include "chart/plot_points.h"

#include "base/checked_float.h"
#include "results/number_parse.h"

namespace {

double ReadCell(const ResultsTable& table, int column, int row, std::string_view separator) {
  return NarrowToDouble(ParseNumber(table.GetCellText(column, row), separator));
}

// 1000 / T in extended precision, narrowed to a double.
double InverseTemperature(double T) {
  if (T == 0) throw EZeroDivide();
  return NarrowToDouble(1000.0L / static_cast<long double>(T));
}

}  // namespace

PlotPoints ReadPlotPoints(const ResultsTable& table, std::string_view separator) {
  PlotPoints points;
  for (int row = ResultsTable::kFirstDataRow; row <= ResultsTable::kLastDataRow; ++row) {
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
