/*
 * Formats a finished calculation as a table, CSV or JSON. One list of columns, pairing a key with
 * a ModelRow member, drives the values of all three, so CSV and JSON share their keys and order.
 * The table takes its headings and number patterns from kResultColumns and only the leading
 * entries of the list. Just the table follows the regional separator; the other two are for
 * programs to read.
 */
#include "cli/model_output.h"

#include <array>
#include <cmath>

#include "carrier/table_calculation.h"
#include "results/number_format.h"
#include "results/result_columns.h"

namespace {

// The columns of the machine-readable outputs: the table's four, then the model's.
struct OutputColumn {
  const char* key;
  double ModelRow::*value;
};
// The first four entries must stay in the order of kResultColumns: TableText uses one index for
// both arrays, so a swap would put values under the wrong heading. Further columns belong at the
// end.
constexpr OutputColumn kOutputColumns[] = {
    {kResultColumns[0].csvKey, &ModelRow::T},
    {kResultColumns[1].csvKey, &ModelRow::EF},
    {kResultColumns[2].csvKey, &ModelRow::n},
    {kResultColumns[3].csvKey, &ModelRow::p},
    {"Eg_eV", &ModelRow::Eg},
    {"ni_cm3", &ModelRow::ni},
    {"Nplus_cm3", &ModelRow::ionizedDonors},
    {"Nminus_cm3", &ModelRow::ionizedAcceptors},
};

// JSON has no infinity or NaN; a density that overflowed is written as null.
std::string JsonNumber(double value) {
  return std::isfinite(value) ? ShortestText(value) : std::string("null");
}

std::string JsonSpecies(const std::vector<DopantSpecies>& species) {
  std::string text = "[";
  for (const DopantSpecies& s : species) {
    // The text starts as "[", one character long, so a size above 1 means a species is already
    // there and needs a comma before the next. An empty list gives "[]".
    if (text.size() > 1) text += ", ";
    text += "{\"dE_meV\": " + JsonNumber(s.ionizationEnergy) +
            ", \"N_cm3\": " + JsonNumber(s.concentration) + ", \"g\": " + JsonNumber(s.degeneracy) +
            "}";
  }
  return text + "]";
}

std::string TableText(const std::vector<ModelRow>& rows, std::string_view separator) {
  std::vector<double> temperatures;
  for (const ModelRow& row : rows) temperatures.push_back(row.T);
  // Chosen from all temperatures together, so the whole column has one pattern instead of one per
  // row.
  const NumberPattern temperaturePattern = TableTemperaturePattern(temperatures);
  std::string text;
  for (const ResultColumn& column : kResultColumns) {
    text += column.heading;
    // Comparing addresses finds the last column, whose heading ends the line; the others are
    // followed by a tab.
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

std::string CsvText(const std::vector<ModelRow>& rows) {
  std::string text;
  for (const OutputColumn& column : kOutputColumns) {
    // Works as a test for the first column because no key is empty. The rows below need a flag
    // instead, as the text already holds the heading by then.
    if (!text.empty()) text += ',';
    text += column.key;
  }
  text += '\n';
  for (const ModelRow& row : rows) {
    bool first = true;
    for (const OutputColumn& column : kOutputColumns) {
      if (!first) text += ',';
      first = false;
      text += ShortestText(row.*column.value);
    }
    text += '\n';
  }
  return text;
}

std::string JsonText(const CarrierModel& model, const std::vector<ModelRow>& rows) {
  // `model.material` is dereferenced here, so a JSON result needs a model with its material set.
  std::string text = "{\"model\": {\"material\": \"" + std::string(model.material->name) +
                     "\", \"statistics\": \"" + std::string(StatisticsName(model.statistics)) +
                     "\", \"donors\": " + JsonSpecies(model.donors) +
                     ", \"acceptors\": " + JsonSpecies(model.acceptors) +
                     ", \"temperatures\": {\"from\": " + JsonNumber(model.grid.from) +
                     ", \"to\": " + JsonNumber(model.grid.to) +
                     ", \"step\": " + JsonNumber(model.grid.step) + "}},\n \"rows\": [";
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // The comma goes before each row but the first, since JSON allows none after the last. With no
    // rows the array is still closed and valid.
    text += r == 0 ? "\n  {" : ",\n  {";
    bool first = true;
    for (const OutputColumn& column : kOutputColumns) {
      if (!first) text += ", ";
      first = false;
      text += std::string("\"") + column.key + "\": " + JsonNumber(rows[r].*column.value);
    }
    text += '}';
  }
  return text + "\n]}\n";
}

}  // namespace

std::string ModelOutputText(const CalculationResult& result, OutputFormat format,
                            std::string_view separator) {
  const CarrierModel& model = result.model;
  const std::vector<ModelRow>& rows = result.rows;
  switch (format) {
    case OutputFormat::Csv:
      return CsvText(rows);
    case OutputFormat::Json:
      return JsonText(model, rows);
    case OutputFormat::Table:
      // Leaves the switch for the return below, so the table is also the result for a value
      // outside the enumeration.
      break;
  }
  return TableText(rows, separator);
}
