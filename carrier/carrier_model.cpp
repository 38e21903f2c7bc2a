#include "carrier/carrier_model.h"

#include <cmath>

#include "base/exceptions.h"

namespace {

[[noreturn]] void Invalid(const std::string& what) { throw EInvalidModel(what); }

void CheckSpecies(const std::vector<DopantSpecies>& species, const char* kind) {
  for (std::size_t i = 0; i < species.size(); ++i) {
    const DopantSpecies& s = species[i];
    const std::string name = std::string(kind) + " " + std::to_string(i + 1);
    if (!std::isfinite(s.ionizationEnergy)) {
      Invalid(name +
              " のイオン化エネルギーが有限の値ではありません: " + ShortestText(s.ionizationEnergy));
    }
    if (!std::isfinite(s.concentration) || s.concentration < 0) {
      Invalid(name + " の濃度は 0 以上の有限の値にしてください: " + ShortestText(s.concentration));
    }
    if (!std::isfinite(s.degeneracy) || !(s.degeneracy > 0)) {
      Invalid(name + " の縮退度は正の有限の値にしてください: " + ShortestText(s.degeneracy));
    }
  }
}

}  // namespace

std::string_view StatisticsName(Statistics statistics) {
  return statistics == Statistics::Boltzmann ? "boltzmann" : "fermi-dirac";
}

std::optional<Statistics> FindStatistics(std::string_view name) {
  if (name == "boltzmann") return Statistics::Boltzmann;
  if (name == "fermi-dirac") return Statistics::FermiDirac;
  return std::nullopt;
}

static_assert(kLowestTemperature == 0.0001 && kHighestTemperature == 100000,
              "the message below names the bounds");

std::vector<double> GridTemperatures(const TemperatureGrid& grid) {
  if (!std::isfinite(grid.from) || !(grid.from > 0)) {
    Invalid("最初の温度は正の有限の値にしてください: " + ShortestText(grid.from));
  }
  if (!std::isfinite(grid.step) || !(grid.step > 0)) {
    Invalid("温度の刻みは正の有限の値にしてください: " + ShortestText(grid.step));
  }
  if (!std::isfinite(grid.to))
    Invalid("最後の温度が有限の値ではありません: " + ShortestText(grid.to));
  if (grid.from > grid.to) {
    Invalid("最初の温度 " + ShortestText(grid.from) + " が最後の温度 " + ShortestText(grid.to) +
            " より高くなっています");
  }
  const double steps = std::floor((grid.to - grid.from) / grid.step * (1 + 1e-12));
  if (!(steps < static_cast<double>(kMostTemperatures))) {
    Invalid("温度の数が多すぎます: " + ShortestText(steps + 1) + " (" +
            std::to_string(kMostTemperatures) + " まで)");
  }
  std::vector<double> temperatures;
  temperatures.reserve(static_cast<std::size_t>(steps) + 1);
  for (std::size_t i = 0; i <= static_cast<std::size_t>(steps); ++i) {
    temperatures.push_back(grid.from + static_cast<double>(i) * grid.step);
  }
  for (double T : {temperatures.front(), temperatures.back()}) {
    if (T < kLowestTemperature || T > kHighestTemperature) {
      Invalid("温度は 0.0001 K から 100000 K までにしてください: " + ShortestText(T) + " K");
    }
  }
  return temperatures;
}

bool IsFixedModel(const CarrierModel& model) {
  return model.material == &DefaultMaterial() && model.statistics == Statistics::Boltzmann &&
         model.donors.size() == 1 && model.acceptors.size() == 1 &&
         model.donors[0].degeneracy == 1 && model.acceptors[0].degeneracy == 1;
}

void ValidateModel(const CarrierModel& model) {
  for (const auto* species : {&model.donors, &model.acceptors}) {
    if (species->size() > kMostSpecies) {
      Invalid(std::string(species == &model.donors ? "ドナー" : "アクセプタ") + "は " +
              std::to_string(kMostSpecies) + " 種までです (" + std::to_string(species->size()) +
              " 種)");
    }
  }
  CheckSpecies(model.donors, "ドナー");
  CheckSpecies(model.acceptors, "アクセプタ");
  for (double T : GridTemperatures(model.grid)) {
    const double gap = BandGap(*model.material, T);
    if (!(gap > 0)) {
      Invalid(std::string(model.material->name) + " のバンドギャップが " + ShortestText(T) +
              " K で閉じます (Eg = " + ShortestText(gap) + " eV)");
    }
  }
}
