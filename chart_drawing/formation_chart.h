#pragma once

#include <string>
#include <vector>

class QCustomPlot;

// The formation-energy diagram of a defect system: each species' lowest formation energy
// against the Fermi level from `low` to `high` [eV] (the gap, and the self-consistent level
// where it lies outside; the transition levels marked), and that level as a vertical line, with
// a legend where the lines leave room.
struct FormationCurve {
  std::string name;
  std::vector<double> EF, energy;  // eV: the corners of the line (between its ends, the
                                   // transition levels)
};

void ShowFormationDiagram(QCustomPlot& chart, const std::vector<FormationCurve>& curves, double low,
                          double high, double fermiLevel, double temperature);
