#pragma once

class QCustomPlot;
struct IonizedFractions;

// The chart of the ionized fractions: sum N+ / sum ND (blue) and sum N- / sum NA (green)
// against 1000/T, from 0 to 1, with a legend.
void SetUpIonizationChart(QCustomPlot& chart);

// Shows the fractions, or says in the chart that a table loaded from a file has none; with `log`
// on a logarithmic axis from below the smallest fraction to 1, where freeze-out is read.
void ShowIonization(QCustomPlot& chart, const IonizedFractions* fractions, bool log = false);
