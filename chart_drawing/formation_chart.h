#pragma once

#include "defects/defect_solver.h"

class QCustomPlot;

// The formation-energy diagram of a defect system: each species' lowest formation energy
// against the Fermi level across the diagram's range (the transition levels marked), and the
// self-consistent level as a vertical line, with a legend where the lines leave room.
void ShowFormationDiagram(QCustomPlot& chart, const FormationDiagram& diagram);
