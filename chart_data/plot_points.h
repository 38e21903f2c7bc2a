#pragma once

#include <string_view>
#include <vector>

#include "carrier/model_sweep.h"
#include "chart_data/series_points.h"
#include "fit/measured_data.h"
#include "number_texts/results_table.h"

// The points of the three charts, all against 1000/T: the Fermi level, the electron density
// and the hole density.
struct PlotPoints {
  SeriesPoints fermiLevel;
  SeriesPoints electrons;
  SeriesPoints holes;
};

// Reads the data rows 1 to 100 of the table into three new points lists. In each row T is
// read, and x = 1000 / T formed, before the other cells: a T of zero raises EZeroDivide, a
// cell that is not a number EConvertError (T, EF, n, p in this order), a value beyond the
// double range EOverflow. Each row adds one point to each list, with the empty label and
// DefaultPointColor.
PlotPoints ReadPlotPoints(const ResultsTable& table, std::string_view separator);

// The same from the numbers kept beside the texts (ReadCellNumber), for everything drawn beyond
// the plain charts: every digit, whatever the regional setting is now.
PlotPoints ReadExactPlotPoints(const ResultsTable& table);

// Measured points against 1000/T, for the markers of the density charts.
SeriesPoints MeasuredPlotPoints(const MeasuredData& data);

// The points of calculated rows, any number of them.
PlotPoints PlotPointsOf(const std::vector<ModelRow>& rows);
