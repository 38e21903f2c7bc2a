#include "outputs/result_columns.h"

#include "outputs/model_output.h"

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
