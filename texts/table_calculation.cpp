/*
 * Fills the results table, either row by row while a calculation runs or from a finished result.
 * Both ways first check the grid, for its number of rows and for a temperature that would show as
 * zero, before the table is touched, so a refused grid leaves it as it was. The separator is
 * recorded in the table before the first row is written with it.
 */
#include "texts/table_calculation.h"

#include <cmath>

#include "base/exceptions.h"
#include "number_texts/number_format.h"
#include "number_texts/result_columns.h"
#include "texts/request_texts.h"
#include "texts/table_messages.h"

static_assert(kWindowGridTemperatures ==
                  ResultsTable::kLastDataRow - ResultsTable::kFirstDataRow + 1,
              "the window's grid fills the table's data rows");

namespace {

constexpr std::size_t kTableRows = ResultsTable::kLastDataRow - ResultsTable::kFirstDataRow + 1;

void WriteRow(ResultsTable& table, int row, const ModelRow& result,
              NumberPattern temperaturePattern, std::string_view separator) {
  // The order must match the table's columns and kResultColumns, and there must be a value for
  // each of kColumnCount, since one index runs over all of them.
  const double values[] = {result.T, result.EF, result.n, result.p};
  for (int column = 0; column < ResultsTable::kColumnCount; ++column) {
    const auto index = static_cast<std::size_t>(column);
    const NumberPattern pattern =
        column == kTemperatureColumn ? temperaturePattern : kResultColumns[index].pattern;
    table.SetCell(column, row, FormatNumber(pattern, values[index], separator), values[index]);
  }
}

// The temperature pattern of a grid that fits the table; EInvalidModel for one that does not.
NumberPattern CheckedTablePattern(const std::vector<double>& temperatures) {
  if (temperatures.size() != kTableRows) {
    throw EInvalidModel(Say(kTableRowsOnly, {std::to_string(temperatures.size())}));
  }
  return TableTemperaturePattern(temperatures);
}

}  // namespace

NumberPattern TableTemperaturePattern(const std::vector<double>& temperatures) {
  bool whole = true;
  for (double T : temperatures) whole = whole && T == std::floor(T);
  const NumberPattern pattern = TemperaturePattern(whole);
  if (!whole) {
    for (double T : temperatures) {
      // One pattern serves the whole column, so beside a fractional temperature a very small one
      // can round to "0"; a grid of whole numbers skips this test.
      if (FormatNumber(pattern, T, ".") == "0") {
        throw EInvalidModel(Say(kTemperatureShownAsZero, {ShortestText(T)}));
      }
    }
  }
  return pattern;
}

CalculationResult CalculateIntoTable(const CalculationRequest& request, ResultsTable& table,
                                     const OverflowReport& report, std::string_view separator) {
  const NumberPattern temperaturePattern = CheckedTablePattern(request.temperatures);
  int row = ResultsTable::kFirstDataRow;
  bool separatorRecorded = false;
  return RunCalculation(request, report, [&](const ModelRow& result) {
    // Recording waits for the first row, so a calculation that ends before giving one leaves the
    // table's separator unchanged.
    if (!separatorRecorded) {
      table.SetSeparator(separator);
      separatorRecorded = true;
    }
    WriteRow(table, row++, result, temperaturePattern, separator);
  });
}

void CalculateTable(const InputTexts& texts, ResultsTable& table, const OverflowReport& report,
                    std::string_view separator) {
  // Empty model texts make Given() false, which selects the fixed model's reading of the inputs.
  CalculateIntoTable(ReadCalculationRequest(texts, ModelTexts{}, separator), table, report,
                     separator);
}

void WriteResultIntoTable(const CalculationResult& result, ResultsTable& table,
                          std::string_view separator) {
  std::vector<double> temperatures;
  for (const ModelRow& row : result.rows) temperatures.push_back(row.T);
  const NumberPattern temperaturePattern = CheckedTablePattern(temperatures);
  table.SetSeparator(separator);
  int row = ResultsTable::kFirstDataRow;
  for (const ModelRow& values : result.rows) {
    WriteRow(table, row++, values, temperaturePattern, separator);
  }
}
