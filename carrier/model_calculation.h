#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "carrier/calculation.h"
#include "carrier/carrier_model.h"
#include "carrier/model_sweep.h"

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

// The rows of the model over its grid: the fixed model's bisection (with its overflow reports)
// when the model is the fixed one, else the general solver.
std::vector<ModelRow> RunModel(const CarrierModel& model, const InputTexts& inputs,
                               const OverflowReport& report, std::string_view separator);

// The window's calculation with a model: reads and runs it, and writes its 100 rows into the
// table's data rows under the table's patterns. An error ends it before any cell changes.
std::vector<ModelRow> CalculateModelTable(const InputTexts& inputs, const ModelTexts& texts,
                                          ResultsTable& table, const OverflowReport& report,
                                          std::string_view separator);

// The rows into the table's 100 data rows; EInvalidModel for another number of rows.
void WriteRowsIntoTable(const std::vector<ModelRow>& rows, ResultsTable& table,
                        std::string_view separator);

// One line naming the model, for the window: material, statistics, species and grid.
std::string ModelSummary(const CarrierModel& model);

// The ionized fractions of a calculation against 1000/T, for the graph window: sum N+ / sum ND
// and sum N- / sum NA (left out where there are no donors or no acceptors).
struct IonizedFractions {
  std::vector<double> x;  // 1000 / T
  std::vector<double> donors, acceptors;
  bool hasDonors = false, hasAcceptors = false;
};
IonizedFractions IonizedFractionsOf(const CarrierModel& model, const std::vector<ModelRow>& rows);
