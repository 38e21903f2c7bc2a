/*
 * Builds the band diagram's lines in two steps: a labelled empty set from the model's species,
 * then points added one row at a time. The steps are tied only by the order of the lines: three
 * fixed ones, then donors, then acceptors. AddBandRow finds its line by counting, so its model
 * must hold as many donors and acceptors as the one the lines were made from.
 */
#include "chart/band_lines.h"

namespace {

constexpr double kMilliToElectronVolt = 0.001;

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
  std::size_t line = 0;
  lines[line++].points.AddPoint(x, row.Eg, {}, DefaultPointColor);
  lines[line++].points.AddPoint(x, 0, {}, DefaultPointColor);
  lines[line++].points.AddPoint(x, row.Ei, {}, DefaultPointColor);
  for (const DopantSpecies& s : model.donors) {
    // The factor turns meV into eV: Eg = 1.12 and an ionization energy of 45 give 1.12 - 0.045 =
    // 1.075.
    lines[line++].points.AddPoint(x, row.Eg - kMilliToElectronVolt * s.ionizationEnergy, {},
                                  DefaultPointColor);
  }
  for (const DopantSpecies& s : model.acceptors) {
    lines[line++].points.AddPoint(x, kMilliToElectronVolt * s.ionizationEnergy, {},
                                  DefaultPointColor);
  }
}

std::vector<BandLine> BandLinesOf(const CalculationResult& result) {
  std::vector<BandLine> lines = EmptyBandLines(result.model);
  for (const ModelRow& row : result.rows) AddBandRow(lines, 1000 / row.T, row, result.model);
  return lines;
}
