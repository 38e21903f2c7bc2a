#pragma once

#include <string>
#include <vector>

#include "carrier/calculation_request.h"
#include "chart_data/series_points.h"

// The band diagram behind the Fermi level chart, against 1000/T: the conduction-band edge
// Ec(T) = Eg(T), the valence-band edge Ev = 0, the intrinsic level Ei(T), and each dopant's level
// (Ec - dED for a donor, Ev + dEA for an acceptor), all in eV above Ev.
enum class BandLineStyle { Edge, Intrinsic, Dopant };

struct BandLine {
  std::string label;  // "Ec", "Ev", "Ei", "ED1", "EA1", ...
  BandLineStyle style;
  SeriesPoints points;
};

std::vector<BandLine> BandLinesOf(const CalculationResult& result);

// The same lines, empty, for the model's species; and one row's points added at abscissa `x`
// with the dopant levels of `model` (a scan changes them from row to row).
std::vector<BandLine> EmptyBandLines(const CarrierModel& model);
void AddBandRow(std::vector<BandLine>& lines, double x, const ModelRow& row,
                const CarrierModel& model);
