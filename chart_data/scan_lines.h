#pragma once

#include <vector>

#include "carrier/model_scan.h"
#include "chart_data/band_lines.h"
#include "chart_data/series_points.h"

// A scan's two charts against the scanned value: the Fermi level among the band edges, the
// intrinsic level and the dopant levels (eV above Ev), and the densities n, p, N+ and N-.
struct ScanLines {
  std::vector<BandLine> levels;  // Ec, Ev, Ei, ED1, ..., EA1, ...
  SeriesPoints fermiLevel;
  SeriesPoints electrons;
  SeriesPoints holes;
  SeriesPoints ionizedDonors;     // the sum of N+ over the donor species
  SeriesPoints ionizedAcceptors;  // the sum of N- over the acceptor species
};

ScanLines ScanLinesOf(const CarrierModel& model, const ScanRange& range,
                      const std::vector<ScanRow>& rows);
