/*
 * Turns the texts of the input boxes and the model options into a CarrierModel, and names such a
 * model in one line. ReadCarrierModel starts from the model's defaults and overwrites only what an
 * option gives; its numbers all pass through ReadNumber with the separator in force. The first
 * text that cannot be read throws, so no half-filled model is returned. Ranges are not checked
 * while reading: a number that parses goes into the model as it is.
 */
#include "carrier/model_calculation.h"

#include <algorithm>

#include "base/checked_float.h"
#include "base/exceptions.h"
#include "carrier/sweep_types.h"
#include "results/number_format.h"
#include "results/number_parse.h"
#include "results/results_table.h"

namespace {

// Both end rows hold data, hence the + 1: rows 5 to 8 would be 8 - 5 + 1 = 4 rows.
constexpr int kTableRows = ResultsTable::kLastDataRow - ResultsTable::kFirstDataRow + 1;
constexpr double kWindowFirstTemperature = fermi_level::kFirstTemperature;
constexpr double kWindowTemperatureStep = fermi_level::kTemperatureStep;

double ReadNumber(const std::string& text, std::string_view separator) {
  return NarrowToDouble(ParseNumber(text, separator));
}

// Splits at each colon and keeps empty fields: "45:1e15" gives two, "45:" gives "45" and "", and
// an empty text gives one empty field. The result therefore has at least one element, and callers
// check the count.
std::vector<std::string> Fields(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t colon; (colon = text.find(':', start)) != std::string::npos; start = colon + 1) {
    fields.push_back(text.substr(start, colon - start));
  }
  fields.push_back(text.substr(start));
  return fields;
}

// The count is checked before any field is read, and the error then quotes the whole text, not one
// field. With two fields the degeneracy keeps the default of DopantSpecies.
DopantSpecies ReadSpecies(const std::string& text, std::string_view separator) {
  const std::vector<std::string> fields = Fields(text);
  if (fields.size() < 2 || fields.size() > 3) throw EConvertError::NotAFloat(text);
  DopantSpecies species;
  species.ionizationEnergy = ReadNumber(fields.at(0), separator);
  species.concentration = ReadNumber(fields.at(1), separator);
  if (fields.size() == 3) species.degeneracy = ReadNumber(fields[2], separator);
  return species;
}

}  // namespace

CarrierModel ReadCarrierModel(const InputTexts& inputs, const ModelTexts& options,
                              std::string_view separator) {
  CarrierModel model;
  if (options.material) {
    model.material = FindMaterial(*options.material);
    // ModelSummary dereferences the material, so an unknown name has to stop here.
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
  // The first text that fails to parse throws, so this order decides which box is reported when
  // several are wrong.
  donor.concentration = ReadNumber(inputs.ND1, separator);
  acceptor.concentration = ReadNumber(inputs.NA1, separator);
  donor.ionizationEnergy = ReadNumber(inputs.dED1, separator);
  acceptor.ionizationEnergy = ReadNumber(inputs.dEA1, separator);
  if (options.gD) donor.degeneracy = ReadNumber(*options.gD, separator);
  if (options.gA) acceptor.degeneracy = ReadNumber(*options.gA, separator);
  // The species of the boxes goes in first and so has index 0; the further ones follow in the
  // order given, which makes the first entry of options.donors the second donor.
  model.donors.push_back(donor);
  model.acceptors.push_back(acceptor);
  for (const std::string& text : options.donors)
    model.donors.push_back(ReadSpecies(text, separator));
  for (const std::string& text : options.acceptors)
    model.acceptors.push_back(ReadSpecies(text, separator));
  if (options.temperatures) {
    const std::vector<std::string> fields = Fields(*options.temperatures);
    if (fields.size() != 3) {
      throw EInvalidModel("温度の格子は FROM:TO:STEP の形です: " + *options.temperatures);
    }
    model.grid = {ReadNumber(fields.at(0), separator), ReadNumber(fields.at(1), separator),
                  ReadNumber(fields.at(2), separator)};
  }
  // Either text alone is enough, the other value then being the window's own. This comes after the
  // FROM:TO:STEP grid and replaces it when both are given. From 10 in steps of 10 the end is 10 +
  // 99.5 * 10 = 1005, past the 100th temperature, 1000, and short of a 101st, 1010.
  if (options.firstTemperature || options.temperatureStep) {
    const double from = options.firstTemperature ? ReadNumber(*options.firstTemperature, separator)
                                                 : kWindowFirstTemperature;
    const double step = options.temperatureStep ? ReadNumber(*options.temperatureStep, separator)
                                                : kWindowTemperatureStep;
    // Half a step past the 100th temperature, so that rounding cannot lose it.
    model.grid = {from, from + (kTableRows - 0.5) * step, step};
  }
  return model;
}

// The model's material must not be null.
std::string ModelSummary(const CarrierModel& model) {
  std::string text = "モデル: ";
  text += MaterialLabel(*model.material);
  text +=
      model.statistics == Statistics::Boltzmann ? ", ボルツマン統計" : ", フェルミ・ディラック統計";
  text += ", ドナー " + std::to_string(model.donors.size()) + " 種, アクセプタ " +
          std::to_string(model.acceptors.size()) + " 種";
  // One species with a degeneracy other than 1, of either kind, is enough for the note. The exact
  // comparison is sound because 1 has an exact double.
  const bool degenerate = std::any_of(model.donors.begin(), model.donors.end(),
                                      [](const DopantSpecies& s) { return s.degeneracy != 1; }) ||
                          std::any_of(model.acceptors.begin(), model.acceptors.end(),
                                      [](const DopantSpecies& s) { return s.degeneracy != 1; });
  if (degenerate) text += " (縮退度あり)";
  text +=
      ", " + ShortestText(model.grid.from) + " K から " + ShortestText(model.grid.step) + " K 刻み";
  return text;
}
