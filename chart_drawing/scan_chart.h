#pragma once

#include "carrier/model_scan.h"
#include "chart_data/scan_lines.h"

class QCustomPlot;

// Which of a scan's charts: the Fermi level among the levels, or the densities.
enum class ScanChart { FermiLevel, Densities };

// A scan's chart against the scanned value (its name and unit under the bottom axis, on a
// logarithmic axis when `logValues`; the values that axis cannot show left out):
//   FermiLevel: EF in red over Ec and Ev (solid), Ei (dashed) and each dopant level (dotted),
//               each labelled at the right edge; eV above Ev.
//   Densities:  n, p, N+ and N- on a logarithmic axis (the zeros left out), with a legend.
// Drawn again on the same chart as the scan changes.
void ShowScan(QCustomPlot& chart, const ScanLines& lines, const ScanRange& range, double T,
              ScanChart which, bool logValues);
