#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "carrier/calculation.h"
#include "carrier/carrier_model.h"

// The settings of the general model as texts, as the window's model dialog and carrier-sweep's
// options hold them: numbers are read once the separator is known, as the input boxes are read.
struct ModelTexts {
  std::optional<std::string> material;
  std::optional<std::string> statistics;
  std::optional<std::string> gD, gA;           // degeneracies of the first donor and acceptor
  std::vector<std::string> donors, acceptors;  // further species, "DE:N" or "DE:N:G"
  std::optional<std::string> temperatures;     // "FROM:TO:STEP"
  // The window's grid instead: 100 temperatures from the first, a step apart.
  std::optional<std::string> firstTemperature, temperatureStep;

  bool Given() const {
    return material || statistics || gD || gA || !donors.empty() || !acceptors.empty() ||
           temperatures || firstTemperature || temperatureStep;
  }
};

// The model that the inputs and the model texts describe. Numbers are read as the input boxes
// read them, with the separator in force (EConvertError, EOverflow); an unknown material or
// statistics throws EInvalidModel.
CarrierModel ReadCarrierModel(const InputTexts& inputs, const ModelTexts& texts,
                              std::string_view separator);

// One line naming the model, for the window: material, statistics, species and grid.
std::string ModelSummary(const CarrierModel& model);
