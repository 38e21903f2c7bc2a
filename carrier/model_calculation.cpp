#include "carrier/model_calculation.h"

#include <algorithm>

#include "base/checked_float.h"
#include "base/exceptions.h"
#include "results/number_format.h"
#include "results/number_parse.h"

namespace {

constexpr int kTableRows = ResultsTable::kLastDataRow - ResultsTable::kFirstDataRow + 1;

double ReadNumber(const std::string& text, std::string_view separator) {
  return NarrowToDouble(ParseNumber(text, separator));
}

std::vector<std::string> Fields(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t colon; (colon = text.find(':', start)) != std::string::npos; start = colon + 1) {
    fields.push_back(text.substr(start, colon - start));
  }
  fields.push_back(text.substr(start));
  return fields;
}

DopantSpecies ReadSpecies(const std::string& text, std::string_view separator) {
  const std::vector<std::string> fields = Fields(text);
  if (fields.size() < 2 || fields.size() > 3) throw EConvertError::NotAFloat(text);
  DopantSpecies species;
  species.ionizationEnergy = ReadNumber(fields.at(0), separator);
  species.concentration = ReadNumber(fields.at(1), separator);
  if (fields.size() == 3) species.degeneracy = ReadNumber(fields[2], separator);
  return species;
}

std::string MaterialNames() {
  std::string names;
  for (const Material& material : Materials()) {
    if (!names.empty()) names += ", ";
    names += material.name;
  }
  return names;
}

}  // namespace

CarrierModel ReadCarrierModel(const InputTexts& inputs, const ModelTexts& options,
                              std::string_view separator) {
  CarrierModel model;
  if (options.material) {
    model.material = FindMaterial(*options.material);
    if (model.material == nullptr) {
      throw EInvalidModel("不明な材料です: " + *options.material + " (" + MaterialNames() + ")");
    }
  }
  if (options.statistics) {
    const std::optional<Statistics> statistics = FindStatistics(*options.statistics);
    if (!statistics) {
      throw EInvalidModel("不明な統計です: " + *options.statistics + " (boltzmann, fermi-dirac)");
    }
    model.statistics = *statistics;
  }
  // In the order the window reads its boxes: ND1, NA1, dED1, dEA1.
  DopantSpecies donor, acceptor;
  donor.concentration = ReadNumber(inputs.ND1, separator);
  acceptor.concentration = ReadNumber(inputs.NA1, separator);
  donor.ionizationEnergy = ReadNumber(inputs.dED1, separator);
  acceptor.ionizationEnergy = ReadNumber(inputs.dEA1, separator);
  if (options.gD) donor.degeneracy = ReadNumber(*options.gD, separator);
  if (options.gA) acceptor.degeneracy = ReadNumber(*options.gA, separator);
  model.donors.push_back(donor);
  model.acceptors.push_back(acceptor);
  for (const std::string& text : options.donors)
    model.donors.push_back(ReadSpecies(text, separator));
  for (const std::string& text : options.acceptors)
    model.acceptors.push_back(ReadSpecies(text, separator));
  if (options.temperatures) {
    const std::vector<std::string> fields = Fields(*options.temperatures);
    model.grid = {ReadNumber(fields.at(0), separator), ReadNumber(fields.at(1), separator),
                  ReadNumber(fields.at(2), separator)};
  }
  if (options.firstTemperature || options.temperatureStep) {
    const double from =
        options.firstTemperature ? ReadNumber(*options.firstTemperature, separator) : 10;
    const double step =
        options.temperatureStep ? ReadNumber(*options.temperatureStep, separator) : 10;
    // Half a step past the 100th temperature, so that rounding cannot lose it.
    model.grid = {from, from + (kTableRows - 0.5) * step, step};
  }
  return model;
}

std::vector<ModelRow> CalculateModelTable(const InputTexts& inputs, const ModelTexts& texts,
                                          ResultsTable& table, const OverflowReport& report,
                                          std::string_view separator) {
  const CarrierModel model = ReadCarrierModel(inputs, texts, separator);
  std::vector<ModelRow> rows = RunModel(model, inputs, report, separator);
  WriteRowsIntoTable(rows, table, separator);
  return rows;
}

void WriteRowsIntoTable(const std::vector<ModelRow>& rows, ResultsTable& table,
                        std::string_view separator) {
  if (rows.size() != static_cast<std::size_t>(kTableRows)) {
    throw EInvalidModel("結果ファイルと表には 100 行の表だけを書けます (温度は " +
                        std::to_string(rows.size()) + " 点)");
  }
  int row = ResultsTable::kFirstDataRow;
  for (const ModelRow& result : rows) {
    table.SetCellText(0, row, FormatNumber(NumberPattern::Whole, result.T, separator));
    table.SetCellText(1, row, FormatNumber(NumberPattern::FiveDecimals, result.EF, separator));
    table.SetCellText(2, row, FormatNumber(NumberPattern::Scientific, result.n, separator));
    table.SetCellText(3, row, FormatNumber(NumberPattern::Scientific, result.p, separator));
    ++row;
  }
}

std::string ModelSummary(const CarrierModel& model) {
  std::string text = "モデル: ";
  text += model.material->name == "default" ? std::string("既定 (Eg 1.12 eV)")
                                            : std::string(model.material->name);
  text +=
      model.statistics == Statistics::Boltzmann ? ", ボルツマン統計" : ", フェルミ・ディラック統計";
  text += ", ドナー " + std::to_string(model.donors.size()) + " 種, アクセプタ " +
          std::to_string(model.acceptors.size()) + " 種";
  const bool degenerate = std::any_of(model.donors.begin(), model.donors.end(),
                                      [](const DopantSpecies& s) { return s.degeneracy != 1; }) ||
                          std::any_of(model.acceptors.begin(), model.acceptors.end(),
                                      [](const DopantSpecies& s) { return s.degeneracy != 1; });
  if (degenerate) text += " (縮退度あり)";
  text +=
      ", " + ShortestText(model.grid.from) + " K から " + ShortestText(model.grid.step) + " K 刻み";
  return text;
}

std::vector<ModelRow> RunModel(const CarrierModel& model, const InputTexts& inputs,
                               const OverflowReport& report, std::string_view separator) {
  std::vector<ModelRow> rows;
  const auto keep = [&rows](const ModelRow& row) { rows.push_back(row); };
  if (IsFixedModel(model)) {
    // The fixed model keeps its own reading of the inputs, levels formed in extended precision.
    RunFixedModelSweep(ReadSweepInputs(inputs, separator), model.grid, keep, report);
  } else {
    RunGeneralModelSweep(model, keep);
  }
  return rows;
}

IonizedFractions IonizedFractionsOf(const CarrierModel& model, const std::vector<ModelRow>& rows) {
  double totalDonors = 0, totalAcceptors = 0;
  for (const DopantSpecies& s : model.donors) totalDonors += s.concentration;
  for (const DopantSpecies& s : model.acceptors) totalAcceptors += s.concentration;
  IonizedFractions fractions;
  fractions.hasDonors = totalDonors > 0;
  fractions.hasAcceptors = totalAcceptors > 0;
  for (const ModelRow& row : rows) {
    fractions.x.push_back(1000 / row.T);
    fractions.donors.push_back(fractions.hasDonors ? row.ionizedDonors / totalDonors : 0);
    fractions.acceptors.push_back(fractions.hasAcceptors ? row.ionizedAcceptors / totalAcceptors
                                                         : 0);
  }
  return fractions;
}
