#include "outputs/result_columns.h"

#include <limits>

#include "number_texts/result_file.h"
#include "outputs/model_output.h"
#include "texts/table_calculation.h"

Columns SweepColumns(const CarrierModel& model, const std::vector<ModelRow>& rows) {
  Columns columns;
  for (std::string& key : CsvColumnKeys(model)) columns.emplace_back(std::move(key), rows.size());
  std::vector<double> values;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    values.clear();
    AppendCsvRowValues(model, rows[r], values);
    for (std::size_t c = 0; c < values.size(); ++c) columns[c].second[r] = values[c];
  }
  return columns;
}

Columns ScanColumns(const CarrierModel& model, const ModelParameter& parameter,
                    const std::vector<ScanRow>& rows) {
  Columns columns{{ScanColumnKey(parameter), std::vector<double>(rows.size())}};
  for (std::string& key : CsvColumnKeys(model)) columns.emplace_back(std::move(key), rows.size());
  CarrierModel at = model;
  std::vector<double> values;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    SetParameterValue(at, parameter, rows[r].value);
    values.assign(1, rows[r].value);
    AppendCsvRowValues(at, rows[r].row, values);
    for (std::size_t c = 0; c < values.size(); ++c) columns[c].second[r] = values[c];
  }
  return columns;
}

Columns TableColumns(const ResultsTable& table) {
  Columns columns;
  for (int c = 0; c < ResultsTable::kColumnCount; ++c) {
    columns.emplace_back(kTableColumnKeys[static_cast<std::size_t>(c)], std::vector<double>());
    for (int r = ResultsTable::kFirstDataRow; r <= ResultsTable::kLastDataRow; ++r) {
      columns.back().second.push_back(
          table.GetCellNumber(c, r).value_or(std::numeric_limits<double>::quiet_NaN()));
    }
  }
  return columns;
}

void SaveTableColumns(const std::array<std::vector<double>, ResultsTable::kColumnCount>& columns,
                      const std::string& path, std::string_view separator) {
  CalculationResult result;
  for (std::size_t r = 0; r < columns[0].size(); ++r) {
    ModelRow row;
    row.T = columns[0][r];
    row.EF = columns[1][r];
    row.n = columns[2][r];
    row.p = columns[3][r];
    result.rows.push_back(row);
  }
  ResultsTable table;
  WriteHeadingRow(table);
  WriteResultIntoTable(result, table, separator);
  SaveResultFile(table, path, separator);
}
