#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "carrier/carrier_model.h"
#include "texts/input_texts.h"

// The settings of the general model as texts, as the window's model dialog and carrier-sweep's
// options hold them: numbers are read once the separator is known, as the input boxes are read.
// How many temperatures the window's grid has: one for each data row of the window's table (the
// table's calculation checks that they agree).
inline constexpr std::size_t kWindowGridTemperatures = 100;

struct ModelTexts {
  std::optional<std::string> material;     // a material's or an alloy's name, or "custom"
  std::optional<std::string> composition;  // an alloy's x
  // Materials files of the user's, read after the programs' own and the user's folder.
  std::vector<std::string> materialFiles;
  // A custom material's figures: Eg0 [eV], alpha [eV/K], beta [K] (both 0 unless given), and the
  // mass ratios me and mh or instead Nc and Nv at 300 K [cm^-3]; and its name, "custom" unless
  // given.
  std::optional<std::string> Eg0, alpha, beta, me, mh, Nc300, Nv300, materialName;
  std::optional<std::string> statistics;
  std::optional<std::string> constants;   // "codata" or "fixed"
  std::optional<std::string> ionization;  // "incomplete" or "complete"
  std::optional<std::string> gD, gA;      // degeneracies of the first donor and acceptor
  // Their excited states "G1:DE1" (degeneracy:meV).
  std::optional<std::string> gDExcited, gAExcited;
  // The settings of the table of settings (model_settings.h) without a member here: those that
  // land as a number in one field of the model (the levels' doping dependence) and the names the
  // table reads (the mobility model, the dopant), their texts by key.
  std::map<std::string, std::string, std::less<>> numbers;
  std::vector<std::string> donors, acceptors;  // further species, "DE:N" or "DE:N:G"
  // "FROM:TO:STEP", "log:FROM:TO:COUNT" or "inverse:FROM:TO:COUNT"
  std::optional<std::string> temperatures;
  std::optional<std::string> temperatureList;  // a file of temperatures, one a line
  // The window's grid instead: kWindowGridTemperatures from the first, a step apart ("linear"),
  // or from the first to the last ("log", "inverse").
  std::optional<std::string> gridKind;
  std::optional<std::string> firstTemperature, temperatureStep, lastTemperature;

  // The custom material's figures beside its gap at 0 K, which a named material may take too.
  bool CustomFiguresGiven() const { return alpha || beta || me || mh || Nc300 || Nv300; }
  bool Given() const {
    return material || composition || !materialFiles.empty() || Eg0 || CustomFiguresGiven() ||
           materialName || statistics || constants || ionization || gD || gA || gDExcited ||
           gAExcited || !numbers.empty() || !donors.empty() || !acceptors.empty() || temperatures ||
           temperatureList || gridKind || firstTemperature || temperatureStep || lastTemperature;
  }
};

// What is wrong with how the texts combine, named by the options of carrier-sweep, or "": custom
// figures without the custom material, a custom material without Eg0 or without one of the pairs
// (me, mh) and (Nc300, Nv300), both pairs or half of one, a grid given both as --temperatures and
// as a list, or a --temperatures text of the wrong form.
std::string ModelTextsProblem(const ModelTexts& texts);

// The temperatures of a list file's text: one a line, "#" to the end of a line a comment, blank
// lines skipped, the order kept. A line that is not one number throws EInvalidModel naming the
// file and the line; so does a list without a temperature.
std::vector<double> ReadTemperatureList(const std::string& text, const std::string& name,
                                        std::string_view separator);

// The model texts' fields read one at a time, as ReadCarrierModel reads them, with `separator`:
// a number (a degeneracy, a screening, a temperature; EConvertError, EOverflow); an excited state
// "G1:DE1" into `species` (EInvalidModel for another form); and the window's grid from gridKind
// ("linear", "log", "inverse"; EInvalidModel for another), firstTemperature, temperatureStep and
// lastTemperature, each the window's default unless given (nothing for the linear kind with
// neither of its texts, which keeps the model's grid).
double ReadModelNumber(const std::string& text, std::string_view separator);
void ReadExcitedState(const std::string& text, std::string_view separator, DopantSpecies& species);
std::optional<TemperatureGrid> ReadWindowGrid(const ModelTexts& texts, std::string_view separator);

// The model that the inputs and the model texts describe. Numbers are read as the input boxes
// read them, with the separator in force (EConvertError, EOverflow); an unknown material,
// statistics, constant set, ionization or grid kind, and texts that do not combine
// (ModelTextsProblem), throw EInvalidModel; a list file that cannot be read, EInOutError. Where
// the materials catalogue is read, what it tells (files of the user's folder skipped, or replacing
// a preset) goes to `notices` when given.
CarrierModel ReadCarrierModel(const InputTexts& inputs, const ModelTexts& texts,
                              std::string_view separator,
                              std::vector<std::string>* notices = nullptr);
