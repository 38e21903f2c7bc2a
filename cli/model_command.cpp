/*
 * Reads a carrier model from input texts and options, computes its rows and prints them as table,
 * CSV or JSON. ReadCarrierModel comes first, RunModel turns the model into rows, and
 * ModelOutputText formats them. RunModel takes the input texts beside the model because the fixed
 * model reads them again, so both arguments must come from the same input. The CSV and JSON
 * writers share the column order of Values.
 */
#include "cli/model_command.h"

#include "base/checked_float.h"
#include "base/exceptions.h"
#include "results/number_format.h"
#include "results/number_parse.h"

namespace {

// The numbers of this reader all pass through here, from the boxes and the options alike, so they
// fail with the same exceptions.
double ReadNumber(const std::string& text) { return NarrowToDouble(ParseNumber(text)); }

// Splits at each colon and keeps empty pieces: "45:1e17" gives two fields, "45:" gives "45" and an
// empty one. Even an empty text gives one field, so the result is never empty.
std::vector<std::string> Fields(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t colon; (colon = text.find(':', start)) != std::string::npos; start = colon + 1) {
    fields.push_back(text.substr(start, colon - start));
  }
  fields.push_back(text.substr(start));
  return fields;
}

// Ionization energy, concentration, then an optional degeneracy: "45:1e17:2" means 45 meV, 1e17
// per cm3 and g = 2. Without the third field the default of DopantSpecies stays. A missing second
// field makes at() throw.
DopantSpecies ReadSpecies(const std::string& text) {
  const std::vector<std::string> fields = Fields(text);
  DopantSpecies species;
  species.ionizationEnergy = ReadNumber(fields.at(0));
  species.concentration = ReadNumber(fields.at(1));
  if (fields.size() == 3) species.degeneracy = ReadNumber(fields[2]);
  return species;
}

// Lists the known names for the message about an unknown material.
std::string MaterialNames() {
  std::string names;
  for (const Material& material : Materials()) {
    if (!names.empty()) names += ", ";
    names += material.name;
  }
  return names;
}

// The heading, kKeys and Values must change together: they hold the same eight columns in the same
// order, and nothing but position links a key to its number.
constexpr const char* kCsvHeading = "T_K,EF_eV,n_cm3,p_cm3,Eg_eV,ni_cm3,Nplus_cm3,Nminus_cm3";
constexpr const char* kKeys[] = {"T_K",   "EF_eV",  "n_cm3",      "p_cm3",
                                 "Eg_eV", "ni_cm3", "Nplus_cm3", "Nminus_cm3"};

std::array<double, 8> Values(const ModelRow& row) {
  return {row.T, row.EF, row.n, row.p, row.Eg, row.ni, row.ionizedDonors, row.ionizedAcceptors};
}

// JSON has no infinity or NaN; a density that overflowed is written as null.
std::string JsonNumber(double value) {
  return std::isfinite(value) ? ShortestText(value) : std::string("null");
}

std::string JsonSpecies(const std::vector<DopantSpecies>& species) {
  std::string text = "[";
  for (const DopantSpecies& s : species) {
    // The text starts with the opening bracket, so a length above 1 means that a species has
    // already been written.
    if (text.size() > 1) text += ", ";
    text += "{\"dE_meV\": " + JsonNumber(s.ionizationEnergy) +
            ", \"N_cm3\": " + JsonNumber(s.concentration) + ", \"g\": " + JsonNumber(s.degeneracy) +
            "}";
  }
  return text + "]";
}

std::string TableText(const std::vector<ModelRow>& rows) {
  std::string text = "T[K]\tEF(T)[eV]\tn(T)\tp(T)\n";
  for (const ModelRow& row : rows) {
    text += FormatNumber(NumberPattern::Whole, row.T) + '\t' +
            FormatNumber(NumberPattern::FiveDecimals, row.EF) + '\t' +
            FormatNumber(NumberPattern::Scientific, row.n) + '\t' +
            FormatNumber(NumberPattern::Scientific, row.p) + '\n';
  }
  return text;
}

std::string CsvText(const std::vector<ModelRow>& rows) {
  std::string text = std::string(kCsvHeading) + '\n';
  for (const ModelRow& row : rows) {
    bool first = true;
    for (double value : Values(row)) {
      if (!first) text += ',';
      first = false;
      text += ShortestText(value);
    }
    text += '\n';
  }
  return text;
}

// Follows model.material without a check, so the pointer must not be null. The model takes one
// line and each row a line of its own.
std::string JsonText(const CarrierModel& model, const std::vector<ModelRow>& rows) {
  std::string text = "{\"model\": {\"material\": \"" + std::string(model.material->name) +
                     "\", \"statistics\": \"" + std::string(StatisticsName(model.statistics)) +
                     "\", \"donors\": " + JsonSpecies(model.donors) +
                     ", \"acceptors\": " + JsonSpecies(model.acceptors) +
                     ", \"temperatures\": {\"from\": " + JsonNumber(model.grid.from) +
                     ", \"to\": " + JsonNumber(model.grid.to) +
                     ", \"step\": " + JsonNumber(model.grid.step) + "}},\n \"rows\": [";
  for (std::size_t r = 0; r < rows.size(); ++r) {
    text += r == 0 ? "\n  {" : ",\n  {";
    const std::array<double, 8> values = Values(rows[r]);
    for (std::size_t k = 0; k < values.size(); ++k) {
      if (k > 0) text += ", ";
      text += std::string("\"") + kKeys[k] + "\": " + JsonNumber(values[k]);
    }
    text += '}';
  }
  return text + "\n]}\n";
}

}  // namespace

// Options that are not given leave the defaults of CarrierModel in place. Reading stops at the
// first text that fails, by exception, so no half-filled model is returned.
CarrierModel ReadCarrierModel(const InputTexts& inputs, const ModelOptions& options) {
  CarrierModel model;
  if (options.material) {
    model.material = FindMaterial(*options.material);
    // The lookup answers an unknown name with null, which must not reach the code that follows the
    // pointer.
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
  // The first unreadable number throws, so this order decides which box the error is about when
  // several are wrong.
  donor.concentration = ReadNumber(inputs.ND1);
  acceptor.concentration = ReadNumber(inputs.NA1);
  donor.ionizationEnergy = ReadNumber(inputs.dED1);
  acceptor.ionizationEnergy = ReadNumber(inputs.dEA1);
  if (options.gD) donor.degeneracy = ReadNumber(*options.gD);
  if (options.gA) acceptor.degeneracy = ReadNumber(*options.gA);
  // The species of the input boxes comes first in each list, and those of the options follow in
  // the order given.
  model.donors.push_back(donor);
  model.acceptors.push_back(acceptor);
  for (const std::string& text : options.donors) model.donors.push_back(ReadSpecies(text));
  for (const std::string& text : options.acceptors) model.acceptors.push_back(ReadSpecies(text));
  if (options.temperatures) {
    // Three fields are needed, and at() throws when one is missing; fields after the third are not
    // looked at.
    const std::vector<std::string> fields = Fields(*options.temperatures);
    model.grid = {ReadNumber(fields.at(0)), ReadNumber(fields.at(1)), ReadNumber(fields.at(2))};
  }
  return model;
}

std::vector<ModelRow> RunModel(const CarrierModel& model, const InputTexts& inputs,
                               const OverflowReport& report) {
  std::vector<ModelRow> rows;
  // Both solvers deliver their rows one at a time through this callback, so the vector keeps the
  // order in which they are computed.
  const auto keep = [&rows](const ModelRow& row) { rows.push_back(row); };
  // Only the fixed model reports overflows through report; the general solver is not given it.
  if (IsFixedModel(model)) {
    // The fixed model keeps its own reading of the inputs, levels formed in extended precision.
    RunFixedModelSweep(ReadSweepInputs(inputs), model.grid, keep, report);
  } else {
    RunGeneralModelSweep(model, keep);
  }
  return rows;
}

std::string ModelOutputText(const CarrierModel& model, const std::vector<ModelRow>& rows,
                            OutputFormat format) {
  switch (format) {
    case OutputFormat::Csv:
      return CsvText(rows);
    case OutputFormat::Json:
      return JsonText(model, rows);
    // The table leaves the switch for the return below, which also gives the function a value on
    // every path.
    case OutputFormat::Table:
      break;
  }
  return TableText(rows);
}
