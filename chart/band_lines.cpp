#include "chart/band_lines.h"

namespace {

constexpr double kMilliToElectronVolt = 0.001;

}  // namespace

std::vector<BandLine> BandLinesOf(const CalculationResult& result) {
  std::vector<BandLine> lines = {{"Ec", BandLineStyle::Edge, {}},
                                 {"Ev", BandLineStyle::Edge, {}},
                                 {"Ei", BandLineStyle::Intrinsic, {}}};
  const CarrierModel& model = result.model;
  for (std::size_t i = 0; i < model.donors.size(); ++i) {
    lines.push_back({"ED" + std::to_string(i + 1), BandLineStyle::Dopant, {}});
  }
  for (std::size_t i = 0; i < model.acceptors.size(); ++i) {
    lines.push_back({"EA" + std::to_string(i + 1), BandLineStyle::Dopant, {}});
  }
  for (const ModelRow& row : result.rows) {
    const double x = 1000 / row.T;
    std::size_t line = 0;
    lines[line++].points.AddPoint(x, row.Eg, {}, DefaultPointColor);
    lines[line++].points.AddPoint(x, 0, {}, DefaultPointColor);
    lines[line++].points.AddPoint(x, row.Ei, {}, DefaultPointColor);
    for (const DopantSpecies& s : model.donors) {
      lines[line++].points.AddPoint(x, row.Eg - kMilliToElectronVolt * s.ionizationEnergy, {},
                                    DefaultPointColor);
    }
    for (const DopantSpecies& s : model.acceptors) {
      lines[line++].points.AddPoint(x, kMilliToElectronVolt * s.ionizationEnergy, {},
                                    DefaultPointColor);
    }
  }
  return lines;
}
