/*
 * Turns table rows, calculated rows or measured data into chart points against 1000/T. The first
 * two go through PlotPointsBuilder, which gathers three parallel lists and hands each to its
 * series in one go, so the sorting by x happens once and not at every row. Measured data do the
 * same with a single list.
 */
#include "chart_data/plot_points.h"

#include "base/checked_float.h"
#include "base/extended_float.h"
#include "number_texts/number_parse.h"

namespace {

double ReadCell(const ResultsTable& table, int column, int row, std::string_view separator) {
  return ParseDouble(table.GetCellText(column, row), separator);
}

// 1000 / T in extended precision, narrowed to a double.
double InverseTemperature(double T) {
  // Without this test a zero T would not reliably raise an error, since floating-point division
  // usually yields an infinity.
  if (T == 0) throw EZeroDivide();
  return NarrowToDouble(ExtendedQuotient(1000.0L, static_cast<long double>(T)));
}

// The three series' points gathered row by row, then put in X order at once.
class PlotPointsBuilder {
 public:
  explicit PlotPointsBuilder(std::size_t rows) {
    for (std::vector<SeriesPoint>* series : {&fermiLevel_, &electrons_, &holes_}) {
      series->reserve(rows);
    }
  }

  void AddRow(double x, double EF, double n, double p) {
    fermiLevel_.push_back({x, EF, {}, DefaultPointColor});
    electrons_.push_back({x, n, {}, DefaultPointColor});
    holes_.push_back({x, p, {}, DefaultPointColor});
  }

  // Callable only on an rvalue, because it moves the gathered lists out: callers write
  // std::move(points).Build() and must not use the builder afterwards.
  PlotPoints Build() && {
    PlotPoints points;
    points.fermiLevel.AddPoints(std::move(fermiLevel_));
    points.electrons.AddPoints(std::move(electrons_));
    points.holes.AddPoints(std::move(holes_));
    return points;
  }

 private:
  std::vector<SeriesPoint> fermiLevel_, electrons_, holes_;
};

// Both end rows count, hence the + 1: rows 1 to 100 make 100.
constexpr auto kTableRows =
    static_cast<std::size_t>(ResultsTable::kLastDataRow - ResultsTable::kFirstDataRow + 1);

}  // namespace

PlotPoints ReadPlotPoints(const ResultsTable& table, std::string_view separator) {
  PlotPointsBuilder points(kTableRows);
  for (int row = ResultsTable::kFirstDataRow; row <= ResultsTable::kLastDataRow; ++row) {
    // Separate statements fix the order in which bad cells are reported: T, EF, n, p. As arguments
    // of a single AddRow call they could be evaluated in any order.
    const double x = InverseTemperature(ReadCell(table, 0, row, separator));
    const double EF = ReadCell(table, 1, row, separator);
    const double n = ReadCell(table, 2, row, separator);
    const double p = ReadCell(table, 3, row, separator);
    points.AddRow(x, EF, n, p);
  }
  return std::move(points).Build();
}

PlotPoints ReadExactPlotPoints(const ResultsTable& table) {
  PlotPointsBuilder points(kTableRows);
  for (int row = ResultsTable::kFirstDataRow; row <= ResultsTable::kLastDataRow; ++row) {
    points.AddRow(InverseTemperature(ReadCellNumber(table, 0, row)), ReadCellNumber(table, 1, row),
                  ReadCellNumber(table, 2, row), ReadCellNumber(table, 3, row));
  }
  return std::move(points).Build();
}

PlotPoints PlotPointsOf(const std::vector<ModelRow>& rows) {
  PlotPointsBuilder points(rows.size());
  for (const ModelRow& row : rows) points.AddRow(InverseTemperature(row.T), row.EF, row.n, row.p);
  return std::move(points).Build();
}

SeriesPoints MeasuredPlotPoints(const MeasuredData& data) {
  std::vector<SeriesPoint> measured;
  measured.reserve(data.T.size());
  for (std::size_t i = 0; i < data.T.size(); ++i) {
    measured.push_back({1000 / data.T[i], data.density[i], {}, DefaultPointColor});
  }
  SeriesPoints points;
  points.AddPoints(std::move(measured));
  return points;
}
