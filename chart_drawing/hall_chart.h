#pragma once

#include <vector>

class QCustomPlot;

// The chart of the Hall coefficient against 1000/T: |R_H| on a logarithmic axis, its sign shown
// by the line (solid where holes dominate, dashed where electrons do) and by the markers (filled
// for a positive measured R_H, open for a negative one), with a legend.
void SetUpHallChart(QCustomPlot& chart);

// One curve of the chart: 1000/T and R_H in cm^3/C, signs kept.
struct HallPoints {
  std::vector<double> x, hallCoefficient;
};

// The points of R_H (cm^3/C) at temperatures T (K): against 1000/T.
HallPoints HallPointsOf(const std::vector<double>& T, const std::vector<double>& hallCoefficient);

// Shows the model's curve and the measured points (either may be empty).
void ShowHall(QCustomPlot& chart, const HallPoints& model, const HallPoints& measured);
