#pragma once

#include <QPen>
#include <vector>

#include "chart_data/band_lines.h"

class QCustomPlot;
class QCPItemText;

// How the band diagram draws a line: the band edges solid and dark, the intrinsic level dashed,
// a donor level dotted blue and an acceptor level dotted green.
QPen BandLinePen(const BandLine& line);

// A label at the right edge of the axes and the height (in the left axis's values) of its line
// there.
struct EdgeLabel {
  QCPItemText* label;
  double y;
};

// Each label at the right edge, just above its line, pushed apart where lines lie close together
// so that every label reads: a line of text between neighbours (at least a twentieth of the value
// range, a line at the chart's usual size). Returns the height of the highest label (-inf for
// none), so that a chart can make room for it.
double PlaceLabelsAtRightEdge(const QCustomPlot& chart, std::vector<EdgeLabel> labels);
