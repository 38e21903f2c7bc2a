/*
 * Turns settings held as texts into a CarrierModel. ReadCarrierModel is the way through:
 * ModelTextsProblem first refuses texts that do not combine, then come the material, the constants
 * that depend on it, the first donor and acceptor, the table's settings, the further species and
 * last the grid. The helpers for custom figures and grid texts dereference optionals or index
 * fields on the strength of that first check, so they must not run before it. Numbers go through
 * ParseDouble with the separator handed down, and a bad text ends the reading with an exception,
 * not a half-filled model.
 */
#include "texts/model_texts.h"

#include <algorithm>
#include <cmath>

#include "base/exceptions.h"
#include "carrier/material_catalog.h"
#include "carrier/sweep_types.h"
#include "number_texts/number_format.h"
#include "number_texts/number_parse.h"
#include "number_texts/regular_file.h"
#include "number_texts/text_fields.h"
#include "texts/model_settings.h"
#include "texts/texts_messages.h"

namespace {

constexpr int kTableRows = static_cast<int>(kWindowGridTemperatures);
constexpr double kWindowFirstTemperature = fermi_level::kFirstTemperature;
constexpr double kWindowTemperatureStep = fermi_level::kTemperatureStep;
constexpr double kWindowLastTemperature =
    kWindowFirstTemperature + (kTableRows - 1) * kWindowTemperatureStep;

// A list file of the longest grid, with room for comments.
constexpr std::size_t kMostListBytes = 16 * 1024 * 1024;

std::string Trimmed(std::string_view text) {
  // The line feed is not in the set because the caller has already split at it; the carriage
  // return is there so that a file with CRLF line ends reads the same.
  const std::size_t first = text.find_first_not_of(" \t\r\f\v");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\f\v");
  return std::string(text.substr(first, last - first + 1));
}

// The grid of a --temperatures text: "FROM:TO:STEP", or a kind before FROM:TO:COUNT.
TemperatureGrid ReadGrid(const std::string& text, std::string_view separator) {
  const std::vector<std::string> fields = ColonFields(text);
  // ModelTextsProblem has let through only three fields without a kind, or four with "log" or
  // "inverse" in front, so three fields mean a linear grid and otherwise fields 1 to 3 exist
  // below.
  if (fields.size() == 3) {
    return LinearGrid(ParseDouble(fields[0], separator), ParseDouble(fields[1], separator),
                      ParseDouble(fields[2], separator));
  }
  const double from = ParseDouble(fields.at(1), separator);
  const double to = ParseDouble(fields.at(2), separator);
  const double count = ParseDouble(fields.at(3), separator);
  // Written as a negation so that a NaN is refused as well; 2.5 fails the second test, since its
  // floor is 2.
  if (!(count >= 2) || count != std::floor(count)) {
    throw EInvalidModel(Say(kGridCount, {fields[3]}));
  }
  // A count past the limit is kept past it, for GridTemperatures to refuse.
  return SpacedGrid(fields[0] == "log" ? GridKind::Logarithmic : GridKind::Inverse, from, to,
                    count > static_cast<double>(kMostTemperatures)
                        ? kMostTemperatures + 1
                        : static_cast<std::size_t>(count));
}

// Relies on ModelTextsProblem for Eg0 and for one complete pair: where me is given mh is too, and
// without me both Nc300 and Nv300 are there. Dereferencing an empty optional would be undefined
// behaviour.
Material ReadCustomMaterial(const ModelTexts& texts, std::string_view separator) {
  Material material;
  material.name = texts.materialName.value_or(std::string(kCustomMaterialName));
  material.source = "user";
  material.Eg0 = ParseDouble(*texts.Eg0, separator);
  if (texts.alpha) material.alpha = ParseDouble(*texts.alpha, separator);
  if (texts.beta) material.beta = ParseDouble(*texts.beta, separator);
  if (texts.me) {
    material.me = ParseDouble(*texts.me, separator);
    material.mh = ParseDouble(*texts.mh, separator);
  } else {
    material.Nc300 = ParseDouble(*texts.Nc300, separator);
    material.Nv300 = ParseDouble(*texts.Nv300, separator);
    if (const auto problem = GivenStatesProblem(material)) throw EInvalidModel(problem->message);
  }
  return material;
}

// "45:1e15" gives an ionization energy of 45 and a concentration of 1e15 and leaves the degeneracy
// at DopantSpecies's default; a third field replaces it.
DopantSpecies ReadSpecies(const std::string& text, std::string_view separator) {
  const std::vector<std::string> fields = ColonFields(text);
  if (fields.size() < 2 || fields.size() > 3) throw ETextForm(Say(kSpeciesFields, {text}));
  DopantSpecies species;
  species.ionizationEnergy = ParseDouble(fields.at(0), separator);
  species.concentration = ParseDouble(fields.at(1), separator);
  if (fields.size() == 3) species.degeneracy = ParseDouble(fields[2], separator);
  return species;
}

}  // namespace

std::string ModelTextsProblem(const ModelTexts& texts) {
  const bool custom = texts.material == kCustomMaterialName;
  // Eg0 is not among the figures tested, which lets a named material take a gap of its own. With
  // no material named, alpha alone is refused, as an empty optional never equals the custom name.
  if (texts.CustomFiguresGiven() && !custom) {
    return Say(kCustomFiguresWithoutCustom);
  }
  if (custom && texts.composition) return Say(kCompositionWithoutAlloy, {kCustomMaterialName});
  if (custom) {
    if (!texts.Eg0) return Say(kCustomWithoutEg0);
    // Either half of a pair counts as choosing that pair, so me with Nc300 is reported as both
    // pairs given, before the tests for a missing half are reached.
    const bool masses = texts.me || texts.mh, states = texts.Nc300 || texts.Nv300;
    if (masses && states) return Say(kMassesAndStates);
    if (!masses && !states) {
      return Say(kCustomWithoutStates);
    }
    if (masses && !(texts.me && texts.mh)) return Say(kHalfTheMasses);
    if (states && !(texts.Nc300 && texts.Nv300)) {
      return Say(kHalfTheStates);
    }
  }
  if (texts.temperatures && texts.temperatureList) {
    return Say(kGridAndList);
  }
  if (texts.temperatures) {
    const std::vector<std::string> fields = ColonFields(*texts.temperatures);
    const bool kind = fields[0] == "log" || fields[0] == "inverse";
    // "4:300:2" passes with three fields and "log:4:300:50" with four; "log:4:300" is refused
    // here, before ReadGrid would take "log" for a number.
    if (fields.size() != (kind ? 4u : 3u)) {
      return Say(kGridForm, {*texts.temperatures});
    }
  }
  return {};
}

std::vector<double> ReadTemperatureList(const std::string& text, const std::string& name,
                                        std::string_view separator) {
  std::vector<double> temperatures;
  std::size_t lineNumber = 0;
  // A last line without a line feed is still read. A text that ends with one gives a further empty
  // line at start == size, which is skipped; end + 1 then passes the size and stops the loop.
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    ++lineNumber;
    std::string_view line(text.data() + start, end - start);
    line = line.substr(0, line.find('#'));
    if (const std::string value = Trimmed(line); !value.empty()) {
      // Tested before the value is read, so the list never grows past kMostTemperatures and a
      // further value is refused whatever it holds.
      if (temperatures.size() >= kMostTemperatures) {
        throw EInvalidModel(Say(kListTooLong, {name, std::to_string(kMostTemperatures)}));
      }
      // A file is data: "." always reads, as in data files, beside the separator in force.
      const auto readsWith = [&value](std::string_view point) -> std::optional<double> {
        try {
          return ParseDouble(value, point);
        } catch (const Exception&) {
          return std::nullopt;
        }
      };
      // The separator in force goes first, so a text that both could read takes its meaning from
      // it; the point is only a second try.
      std::optional<double> T = readsWith(separator);
      if (!T && separator != ".") T = readsWith(".");
      if (!T) {
        throw ETextForm(Say(kListLineNotATemperature, {name, std::to_string(lineNumber), value}));
      }
      temperatures.push_back(*T);
    }
    start = end + 1;
  }
  if (temperatures.empty()) throw EInvalidModel(Say(kListWithoutTemperatures, {name}));
  return temperatures;
}

namespace {

// A material of the catalogue by name, an alloy at its composition.
Material ReadNamedMaterial(const ModelTexts& options, std::string_view separator,
                           std::vector<std::string>* notices) {
  const MaterialCatalog catalog = LoadMaterialCatalog(options.materialFiles);
  if (notices != nullptr) {
    for (std::string& notice : catalog.Notices()) notices->push_back(std::move(notice));
  }
  const std::string name = options.material.value_or(std::string(kDefaultMaterialName));
  // Alloys are looked up first, so a name held by both an alloy and a material means the alloy.
  if (const Alloy* alloy = FindAlloy(catalog, name)) {
    if (!options.composition) throw EInvalidModel(Say(kAlloyNeedsComposition, {name}));
    return AlloyAt(catalog, *alloy, ParseDouble(*options.composition, separator));
  }
  const Material* material = FindMaterial(catalog, name);
  if (material == nullptr) {
    std::string message = Say(
        kUnknownMaterial, {name, MaterialNames(catalog) + ", " + std::string(kCustomMaterialName)});
    // The files the catalogue skipped are named too, as the wanted material may be in one of them.
    for (const std::string& skipped : catalog.skipped) message += "\n" + skipped;
    throw EInvalidModel(message);
  }
  if (options.composition) throw EInvalidModel(Say(kCompositionWithoutAlloy, {name}));
  return *material;
}

}  // namespace

double ReadModelNumber(const std::string& text, std::string_view separator) {
  return ParseDouble(text, separator);
}

// The degeneracy comes first, unlike in ReadSpecies, where the energy does: "4:10" is a degeneracy
// of 4 and an energy of 10. The degeneracy is stored before the energy is read, so a bad second
// field leaves the species half changed.
void ReadExcitedState(const std::string& text, std::string_view separator, DopantSpecies& species) {
  const std::vector<std::string> fields = ColonFields(text);
  if (fields.size() != 2) throw ETextForm(Say(kExcitedStateForm, {text}));
  species.excitedDegeneracy = ParseDouble(fields[0], separator);
  species.excitedEnergy = ParseDouble(fields[1], separator);
}

std::optional<TemperatureGrid> ReadWindowGrid(const ModelTexts& texts, std::string_view separator) {
  const std::string kind = texts.gridKind.value_or("linear");
  if (kind != "linear" && kind != "log" && kind != "inverse") {
    throw EInvalidModel(Say(kUnknownGrid, {kind}));
  }
  if (kind == "linear") {
    // lastTemperature plays no part in the linear kind: given alone it still returns nothing, and
    // the caller's grid stays as it was.
    if (!texts.firstTemperature && !texts.temperatureStep) return std::nullopt;
    const double from = texts.firstTemperature ? ParseDouble(*texts.firstTemperature, separator)
                                               : kWindowFirstTemperature;
    // From 10 with a step of 5, the end passed below is 10 + 99.5 * 5 = 507.5: the 100th
    // temperature, 505, lies inside and a 101st, 510, outside.
    const double step = texts.temperatureStep ? ParseDouble(*texts.temperatureStep, separator)
                                              : kWindowTemperatureStep;
    // Half a step past the 100th temperature, so that rounding cannot lose it.
    return LinearGrid(from, from + (kTableRows - 0.5) * step, step);
  }
  const double from = texts.firstTemperature ? ParseDouble(*texts.firstTemperature, separator)
                                             : kWindowFirstTemperature;
  const double to = texts.lastTemperature ? ParseDouble(*texts.lastTemperature, separator)
                                          : kWindowLastTemperature;
  return SpacedGrid(kind == "log" ? GridKind::Logarithmic : GridKind::Inverse, from, to,
                    kTableRows);
}

namespace {

// The constants, the ionization and the statistics the texts name, each where given.
void ReadModelChoices(const ModelTexts& options, CarrierModel& model) {
  // Must follow the reading of the material, which decides the default set; a set named in the
  // texts then replaces it.
  model.constants = DefaultConstantsOf(model.material);
  if (options.constants) {
    const std::optional<ConstantSet> constants = FindConstantSet(*options.constants);
    if (!constants) {
      throw EInvalidModel(Say(kUnknownConstants, {*options.constants}));
    }
    model.constants = *constants;
  }
  if (options.ionization) {
    const std::optional<Ionization> ionization = FindIonization(*options.ionization);
    if (!ionization) {
      throw EInvalidModel(Say(kUnknownIonization, {*options.ionization}));
    }
    model.ionization = *ionization;
  }
  if (options.statistics) {
    const std::optional<Statistics> statistics = FindStatistics(*options.statistics);
    if (!statistics) {
      throw EInvalidModel(Say(kUnknownStatistics, {*options.statistics}));
    }
    model.statistics = *statistics;
  }
}

// The grid of --temperatures, of a list file or of the window's own, the last given winning.
void ReadModelGrid(const ModelTexts& options, std::string_view separator, CarrierModel& model) {
  // ModelTextsProblem refuses this text together with a list, so the order matters only for the
  // window's grid, which is read last and replaces either.
  if (options.temperatures) model.grid = ReadGrid(*options.temperatures, separator);
  if (options.temperatureList) {
    model.grid.kind = GridKind::List;
    model.grid.list = ReadTemperatureList(ReadTextFile(*options.temperatureList, kMostListBytes),
                                          InputName(*options.temperatureList), separator);
  }
  if (std::optional<TemperatureGrid> grid = ReadWindowGrid(options, separator)) {
    model.grid = std::move(*grid);
  }
}

}  // namespace

CarrierModel ReadCarrierModel(const InputTexts& inputs, const ModelTexts& options,
                              std::string_view separator, std::vector<std::string>* notices) {
  if (const std::string problem = ModelTextsProblem(options); !problem.empty()) {
    throw EInvalidModel(problem);
  }
  CarrierModel model;
  // The catalogue is loaded only when a text asks for more than the default material. A materials
  // file is enough, even under the default name, as it may replace a preset; otherwise the model
  // keeps the material CarrierModel starts with.
  if (options.material == kCustomMaterialName) {
    model.material = ReadCustomMaterial(options, separator);
  } else if ((options.material && *options.material != kDefaultMaterialName) ||
             !options.materialFiles.empty() || options.composition) {
    model.material = ReadNamedMaterial(options, separator, notices);
  }
  // A named material with its gap at 0 K given in place of its own (a fitted gap, say).
  if (options.Eg0 && options.material != kCustomMaterialName) {
    model.material.Eg0 = ParseDouble(*options.Eg0, separator);
    model.material.gapGiven = model.material.builtIn || !model.material.file.empty();
  }
  ReadModelChoices(options, model);
  // In the order the window reads its boxes: ND1, NA1, dED1, dEA1.
  DopantSpecies donor, acceptor;
  donor.concentration = ParseDouble(inputs.ND1, separator);
  acceptor.concentration = ParseDouble(inputs.NA1, separator);
  donor.ionizationEnergy = ParseDouble(inputs.dED1, separator);
  acceptor.ionizationEnergy = ParseDouble(inputs.dEA1, separator);
  if (options.gD) donor.degeneracy = ParseDouble(*options.gD, separator);
  if (options.gA) acceptor.degeneracy = ParseDouble(*options.gA, separator);
  for (const auto& [text, species] :
       {std::pair{&options.gDExcited, &donor}, std::pair{&options.gAExcited, &acceptor}}) {
    if (*text) ReadExcitedState(**text, separator, *species);
  }
  // A setting with neither a number field nor a readName passes through this loop without effect.
  for (const ModelSetting& setting : ModelSettings()) {
    const std::optional<std::string> text = SettingText(options, setting);
    if (!text) continue;
    if (setting.number != nullptr) model.*setting.number = ParseDouble(*text, separator);
    if (setting.readName != nullptr) {
      if (std::string problem = setting.readName(*text, model); !problem.empty()) {
        throw EInvalidModel(problem);
      }
    }
  }
  // push_back copies, so this must come after the degeneracies and excited states are set, and
  // before the further species, so that the pair from the input boxes stays ahead of them.
  model.donors.push_back(donor);
  model.acceptors.push_back(acceptor);
  for (const std::string& text : options.donors)
    model.donors.push_back(ReadSpecies(text, separator));
  for (const std::string& text : options.acceptors)
    model.acceptors.push_back(ReadSpecies(text, separator));
  ReadModelGrid(options, separator, model);
  // The fixed model is calculated without ValidateModel: its mobility is checked here.
  if (const std::optional<std::string> problem = MobilityProblem(model)) {
    throw EInvalidModel(*problem);
  }
  return model;
}
