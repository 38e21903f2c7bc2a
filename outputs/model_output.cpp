#include "outputs/model_output.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "carrier/material_catalog.h"
#include "carrier/row_transport.h"
#include "number_texts/number_format.h"
#include "number_texts/result_columns.h"
#include "outputs/csv_line.h"
#include "texts/model_settings.h"
#include "texts/table_calculation.h"

namespace {

// The columns of the machine-readable outputs: the table's four, then the model's.
struct OutputColumn {
  const char* key;
  double ModelRow::*value;
};
constexpr OutputColumn kOutputColumns[] = {
    {kResultColumns[0].csvKey, &ModelRow::T},
    {kResultColumns[1].csvKey, &ModelRow::EF},
    {kResultColumns[2].csvKey, &ModelRow::n},
    {kResultColumns[3].csvKey, &ModelRow::p},
    {"Eg_eV", &ModelRow::Eg},
    {"ni_cm3", &ModelRow::ni},
    {"Nplus_cm3", &ModelRow::ionizedDonors},
    {"Nminus_cm3", &ModelRow::ionizedAcceptors},
    {"Ei_eV", &ModelRow::Ei},
    {"Ec_eV", &ModelRow::Eg},  // EF is measured from Ev, so Ec is the gap
    {"ni_boltzmann_cm3", &ModelRow::niBoltzmann},
    {"Nc_cm3", &ModelRow::Nc},
    {"Nv_cm3", &ModelRow::Nv},
};

// The transport columns, last, for a model with a mobility model.
struct TransportColumn {
  const char* key;
  double RowTransport::*value;
};
constexpr TransportColumn kTransportColumns[] = {
    {"mu_n_cm2Vs", &RowTransport::muN},   {"mu_p_cm2Vs", &RowTransport::muP},
    {"sigma_S_cm", &RowTransport::sigma}, {"rho_ohm_cm", &RowTransport::rho},
    {"RH_cm3C", &RowTransport::RH},       {"muH_cm2Vs", &RowTransport::muH},
};

bool HasTransport(const CarrierModel& model) { return model.mobility != MobilityModel::None; }

// The ionized fraction of each species, donors then acceptors, in the model's order.
std::vector<double> Fractions(const CarrierModel& model, const ModelRow& row, SpeciesKind kind) {
  const std::size_t count =
      kind == SpeciesKind::Donor ? model.donors.size() : model.acceptors.size();
  std::vector<double> fractions;
  for (std::size_t i = 0; i < count; ++i) {
    fractions.push_back(IonizedFraction(model, row, kind, i));
  }
  return fractions;
}

std::string JsonSpecies(const std::vector<DopantSpecies>& species) {
  std::string text = "[";
  for (const DopantSpecies& s : species) {
    if (text.size() > 1) text += ", ";
    text += "{\"dE_meV\": " + JsonNumber(s.ionizationEnergy) +
            ", \"N_cm3\": " + JsonNumber(s.concentration) + ", \"g\": " + JsonNumber(s.degeneracy);
    if (s.excitedDegeneracy != 0) {
      text += ", \"g1\": ";
      text += JsonNumber(s.excitedDegeneracy);
      text += ", \"dE1_meV\": ";
      text += JsonNumber(s.excitedEnergy);
    }
    text += "}";
  }
  return text + "]";
}

std::string TableText(const std::vector<ModelRow>& rows, std::string_view separator) {
  std::vector<double> temperatures;
  for (const ModelRow& row : rows) temperatures.push_back(row.T);
  const NumberPattern temperaturePattern = TableTemperaturePattern(temperatures);
  std::string text;
  for (const ResultColumn& column : kResultColumns) {
    text += column.heading;
    text += &column == &kResultColumns.back() ? '\n' : '\t';
  }
  for (const ModelRow& row : rows) {
    for (std::size_t c = 0; c < kResultColumns.size(); ++c) {
      const NumberPattern pattern =
          c == kTemperatureColumn ? temperaturePattern : kResultColumns[c].pattern;
      text += FormatNumber(pattern, row.*kOutputColumns[c].value, separator);
      text += c + 1 == kResultColumns.size() ? '\n' : '\t';
    }
  }
  return text;
}

std::string CsvText(const CarrierModel& model, const std::vector<ModelRow>& rows) {
  std::string text = CsvHeading(model) + '\n';
  for (const ModelRow& row : rows) text += CsvRowText(model, row) + '\n';
  return text;
}

std::string JsonArray(const std::vector<double>& values) {
  std::string text = "[";
  for (double value : values) {
    if (text.size() > 1) text += ", ";
    text += JsonNumber(value);
  }
  return text + "]";
}

std::string JsonMaterial(const Material& material) {
  // Built by appending: g++ 12 at -O3 warns falsely (-Wrestrict) on a literal + a temporary.
  std::string text = "\"";
  text += JsonEscaped(material.name);
  text += '"';
  if (material.IsAlloy()) text += ", \"x\": " + JsonNumber(material.composition);
  if (material.builtIn) {
    // A gap at 0 K given in place of the preset's own.
    if (material.gapGiven) text += ", \"Eg0_eV\": " + JsonNumber(material.Eg0);
    return text;
  }
  // A material of a materials file, by its file too: every form it has (a Pässler gap, valleys,
  // a measured intrinsic density) is read from there again, as the Python module's model does.
  if (!material.file.empty() && !material.IsAlloy()) {
    text += ", \"materials\": \"" + JsonEscaped(material.file) + '"';
  }
  text += ", \"Eg0_eV\": " + JsonNumber(material.Eg0) +
          ", \"alpha_eV_per_K\": " + JsonNumber(material.alpha) +
          ", \"beta_K\": " + JsonNumber(material.beta);
  if (material.nonparabolicity > 0) {
    text += ", \"nonparabolicity_per_eV\": " + JsonNumber(material.nonparabolicity);
  }
  if (material.Nc300 > 0) {
    text += ", \"Nc300_cm3\": " + JsonNumber(material.Nc300) +
            ", \"Nv300_cm3\": " + JsonNumber(material.Nv300);
  } else {
    text += ", \"me\": " + JsonNumber(material.me) + ", \"mh\": " + JsonNumber(material.mh);
  }
  return text;
}

std::string JsonGrid(const TemperatureGrid& grid) {
  switch (grid.kind) {
    case GridKind::Linear:
      break;
    case GridKind::Logarithmic:
    case GridKind::Inverse:
      return std::string("{\"kind\": \"") +
             (grid.kind == GridKind::Logarithmic ? "log" : "inverse") +
             "\", \"from\": " + JsonNumber(grid.from) + ", \"to\": " + JsonNumber(grid.to) +
             ", \"count\": " + std::to_string(grid.count) + "}";
    case GridKind::List:
      return "{\"kind\": \"list\", \"count\": " + std::to_string(grid.list.size()) + "}";
  }
  return "{\"from\": " + JsonNumber(grid.from) + ", \"to\": " + JsonNumber(grid.to) +
         ", \"step\": " + JsonNumber(grid.step) + "}";
}

// The settings that land in one field of the model (the levels' doping dependence, the mobility
// model, the dopant), where they differ from the default.
std::string JsonSettingFields(const CarrierModel& model) {
  std::string text;
  for (const ModelSetting& setting : ModelSettings()) {
    if (setting.number == nullptr || model.*setting.number == 0) continue;
    text += ", \"";
    text += setting.jsonKey;
    text += "\": ";
    text += JsonNumber(model.*setting.number);
  }
  for (const ModelSetting& setting : ModelSettings()) {
    if (setting.nameOf == nullptr) continue;
    if (const std::string name = setting.nameOf(model); !name.empty()) {
      text += ", \"" + KeywordOf(setting) + "\": \"" + name + '"';
    }
  }
  return text;
}

std::string JsonText(const CarrierModel& model, const std::vector<ModelRow>& rows) {
  std::string text = "{\"model\": " + JsonModelText(model) + ",\n \"rows\": [";
  for (std::size_t r = 0; r < rows.size(); ++r) {
    text += r == 0 ? "\n  {" : ",\n  {";
    text += JsonRowFields(model, rows[r]) + '}';
  }
  return text + "\n]}\n";
}

}  // namespace

std::vector<std::string> CsvColumnKeys(const CarrierModel& model) {
  std::vector<std::string> keys;
  for (const OutputColumn& column : kOutputColumns) keys.emplace_back(column.key);
  for (std::size_t i = 1; i <= model.donors.size(); ++i) keys.push_back("fD" + std::to_string(i));
  for (std::size_t i = 1; i <= model.acceptors.size(); ++i)
    keys.push_back("fA" + std::to_string(i));
  if (HasTransport(model)) {
    for (const TransportColumn& column : kTransportColumns) keys.emplace_back(column.key);
  }
  return keys;
}

void AppendCsvRowValues(const CarrierModel& model, const ModelRow& row,
                        std::vector<double>& values) {
  for (const OutputColumn& column : kOutputColumns) values.push_back(row.*column.value);
  for (SpeciesKind kind : {SpeciesKind::Donor, SpeciesKind::Acceptor}) {
    for (double fraction : Fractions(model, row, kind)) values.push_back(fraction);
  }
  if (HasTransport(model)) {
    const RowTransport transport = TransportOfRow(model, row);
    for (const TransportColumn& column : kTransportColumns) {
      values.push_back(transport.*column.value);
    }
  }
}

std::string CsvHeading(const CarrierModel& model) { return CsvLine(CsvColumnKeys(model)); }

std::string CsvRowText(const CarrierModel& model, const ModelRow& row) {
  std::vector<double> values;
  AppendCsvRowValues(model, row, values);
  return CsvLine(values);
}

std::string JsonRowFields(const CarrierModel& model, const ModelRow& row) {
  std::string text;
  for (const OutputColumn& column : kOutputColumns) {
    if (!text.empty()) text += ", ";
    text += std::string("\"") + column.key + "\": " + JsonNumber(row.*column.value);
  }
  text += ", \"fD\": " + JsonArray(Fractions(model, row, SpeciesKind::Donor)) +
          ", \"fA\": " + JsonArray(Fractions(model, row, SpeciesKind::Acceptor));
  if (HasTransport(model)) {
    const RowTransport transport = TransportOfRow(model, row);
    for (const TransportColumn& column : kTransportColumns) {
      text += std::string(", \"") + column.key + "\": " + JsonNumber(transport.*column.value);
    }
  }
  return text;
}

std::string JsonModelText(const CarrierModel& model) {
  return "{\"material\": " + JsonMaterial(model.material) + ", \"statistics\": \"" +
         std::string(StatisticsName(model.statistics)) + "\", \"constants\": \"" +
         std::string(ConstantSetName(model.constants)) + "\", \"ionization\": \"" +
         std::string(IonizationName(model.ionization)) +
         "\", \"donors\": " + JsonSpecies(model.donors) +
         ", \"acceptors\": " + JsonSpecies(model.acceptors) +
         ", \"temperatures\": " + JsonGrid(model.grid) + JsonSettingFields(model) + "}";
}

std::string JsonEscaped(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    if (c == '"' || c == '\\') {
      escaped += '\\';
      escaped += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char code[8];
      std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
      escaped += code;
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string JsonNumber(double value) {
  return std::isfinite(value) ? ShortestText(value) : std::string("null");
}

std::string SweepTableText(const CalculationResult& result, std::string_view separator) {
  return TableText(result.rows, separator);
}

std::string SweepCsvText(const CalculationResult& result, std::string_view) {
  return CsvText(result.model, result.rows);
}

std::string SweepJsonText(const CalculationResult& result, std::string_view) {
  return JsonText(result.model, result.rows);
}

std::string ScanColumnKey(const ModelParameter& parameter) {
  return parameter.name + (parameter.energy ? "_meV" : "_cm3");
}
