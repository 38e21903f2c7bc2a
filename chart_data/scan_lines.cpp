/*
 * Spreads a scan's rows over the level and density series, with the scanned value as x.
 */
#include "chart_data/scan_lines.h"

ScanLines ScanLinesOf(const CarrierModel& model, const ScanRange& range,
                      const std::vector<ScanRow>& rows) {
  ScanLines lines;
  lines.levels = EmptyBandLines(model);
  CarrierModel at = model;
  for (const ScanRow& scanned : rows) {
    // Written into a working copy before AddBandRow reads it, so that dopant levels follow a
    // scanned ionization energy; the caller's model stays unchanged.
    SetParameterValue(at, range.parameter, scanned.value);
    const double x = scanned.value;
    const ModelRow& row = scanned.row;
    AddBandRow(lines.levels, x, row, at);
    lines.fermiLevel.AddPoint(x, row.EF, {}, DefaultPointColor);
    lines.electrons.AddPoint(x, row.n, {}, DefaultPointColor);
    lines.holes.AddPoint(x, row.p, {}, DefaultPointColor);
    lines.ionizedDonors.AddPoint(x, row.ionizedDonors, {}, DefaultPointColor);
    lines.ionizedAcceptors.AddPoint(x, row.ionizedAcceptors, {}, DefaultPointColor);
  }
  return lines;
}
