#include "cli/model_output.h"

#include <array>
#include <cmath>

#include "results/number_format.h"

namespace {

constexpr const char* kCsvHeading = "T_K,EF_eV,n_cm3,p_cm3,Eg_eV,ni_cm3,Nplus_cm3,Nminus_cm3";
constexpr const char* kKeys[] = {"T_K",   "EF_eV",  "n_cm3",     "p_cm3",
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
    if (text.size() > 1) text += ", ";
    text += "{\"dE_meV\": " + JsonNumber(s.ionizationEnergy) +
            ", \"N_cm3\": " + JsonNumber(s.concentration) + ", \"g\": " + JsonNumber(s.degeneracy) +
            "}";
  }
  return text + "]";
}

std::string TableText(const std::vector<ModelRow>& rows, std::string_view separator) {
  std::string text = "T[K]\tEF(T)[eV]\tn(T)\tp(T)\n";
  for (const ModelRow& row : rows) {
    text += FormatNumber(NumberPattern::Whole, row.T, separator) + '\t' +
            FormatNumber(NumberPattern::FiveDecimals, row.EF, separator) + '\t' +
            FormatNumber(NumberPattern::Scientific, row.n, separator) + '\t' +
            FormatNumber(NumberPattern::Scientific, row.p, separator) + '\n';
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

std::string ModelOutputText(const CarrierModel& model, const std::vector<ModelRow>& rows,
                            OutputFormat format, std::string_view separator) {
  switch (format) {
    case OutputFormat::Csv:
      return CsvText(rows);
    case OutputFormat::Json:
      return JsonText(model, rows);
    case OutputFormat::Table:
      break;
  }
  return TableText(rows, separator);
}
