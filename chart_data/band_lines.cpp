/*
 * Computes the levels of the band diagram and spreads them over its lines, one point per line and
 * row. BandLevels and EmptyBandLines must list the lines in the same order, since a level is
 * matched to its line by index alone. BandLinesOf collects whole series before handing them over,
 * while AddBandRow inserts single points for callers that bring one row at a time.
 */
#include "chart_data/band_lines.h"

namespace {

constexpr double kMilliToElectronVolt = 0.001;

// The levels of the lines at one row, in the lines' order: Ec, Ev, Ei, then each donor's and each
// acceptor's.
std::vector<double> BandLevels(const ModelRow& row, const CarrierModel& model) {
  std::vector<double> levels = {row.Eg, 0, row.Ei};
  for (const DopantSpecies& s : model.donors) {
    // Donor levels hang below Ec, so they move with the row's Eg; acceptor levels are measured
    // from Ev = 0 and stay the same at every temperature.
    levels.push_back(row.Eg - kMilliToElectronVolt * s.ionizationEnergy);
  }
  for (const DopantSpecies& s : model.acceptors) {
    levels.push_back(kMilliToElectronVolt * s.ionizationEnergy);
  }
  return levels;
}

}  // namespace

std::vector<BandLine> EmptyBandLines(const CarrierModel& model) {
  std::vector<BandLine> lines = {{"Ec", BandLineStyle::Edge, {}},
                                 {"Ev", BandLineStyle::Edge, {}},
                                 {"Ei", BandLineStyle::Intrinsic, {}}};
  for (std::size_t i = 0; i < model.donors.size(); ++i) {
    lines.push_back({"ED" + std::to_string(i + 1), BandLineStyle::Dopant, {}});
  }
  for (std::size_t i = 0; i < model.acceptors.size(); ++i) {
    lines.push_back({"EA" + std::to_string(i + 1), BandLineStyle::Dopant, {}});
  }
  return lines;
}

void AddBandRow(std::vector<BandLine>& lines, double x, const ModelRow& row,
                const CarrierModel& model) {
  const std::vector<double> levels = BandLevels(row, model);
  // `lines` needs at least as many entries as there are levels, so it must come from a model with
  // the same species counts.
  for (std::size_t line = 0; line < levels.size(); ++line) {
    lines[line].points.AddPoint(x, levels[line], {}, DefaultPointColor);
  }
}

std::vector<BandLine> BandLinesOf(const CalculationResult& result) {
  std::vector<BandLine> lines = EmptyBandLines(result.model);
  // Gathered in the rows' order, then put in X order at once (1000/T falls).
  std::vector<std::vector<SeriesPoint>> points(lines.size());
  for (const ModelRow& row : result.rows) {
    const std::vector<double> levels = BandLevels(row, result.model);
    for (std::size_t line = 0; line < lines.size(); ++line) {
      points[line].push_back({1000 / row.T, levels[line], {}, DefaultPointColor});
    }
  }
  for (std::size_t line = 0; line < lines.size(); ++line) {
    lines[line].points.AddPoints(std::move(points[line]));
  }
  return lines;
}
