#include "outputs/scan_report.h"

#include "number_texts/number_format.h"
#include "outputs/model_output.h"

std::string ScanCsvText(const CarrierModel& model, const ScanRange& range,
                        const std::vector<ScanRow>& rows, std::string_view) {
  CarrierModel at = model;
  std::string text;
  text = ScanColumnKey(range.parameter) + ',' + CsvHeading(model) + '\n';
  for (const ScanRow& row : rows) {
    SetParameterValue(at, range.parameter, row.value);
    text += ShortestText(row.value) + ',' + CsvRowText(at, row.row) + '\n';
  }
  return text;
}

std::string ScanJsonText(const CarrierModel& model, const ScanRange& range,
                         const std::vector<ScanRow>& rows, std::string_view) {
  CarrierModel at = model;
  std::string text;
  text = "{\"scan\": {\"name\": \"" + range.parameter.name + "\", \"unit\": \"" +
         range.parameter.Unit() + "\", \"kind\": \"" + (range.logarithmic ? "log" : "lin") +
         "\", \"from\": " + JsonNumber(range.from) + ", \"to\": " + JsonNumber(range.to) +
         ", \"count\": " + std::to_string(range.count) +
         ", \"temperature_K\": " + JsonNumber(rows.empty() ? 0 : rows[0].row.T) +
         "},\n \"model\": " + JsonModelText(model) + ",\n \"rows\": [";
  for (std::size_t r = 0; r < rows.size(); ++r) {
    SetParameterValue(at, range.parameter, rows[r].value);
    text += std::string(r == 0 ? "\n  {" : ",\n  {") + "\"" + ScanColumnKey(range.parameter) +
            "\": " + JsonNumber(rows[r].value) + ", " + JsonRowFields(at, rows[r].row) + '}';
  }
  return text + "\n]}\n";
}

std::string ScanTableText(const CarrierModel&, const ScanRange& range,
                          const std::vector<ScanRow>& rows, std::string_view separator) {
  std::string text =
      range.parameter.name + '[' + range.parameter.Unit() + "]\tEF[eV]\tn[cm-3]\tp[cm-3]\n";
  for (const ScanRow& row : rows) {
    text += FormatNumber(range.parameter.Pattern(), row.value, separator) + '\t' +
            FormatNumber(NumberPattern::FiveDecimals, row.row.EF, separator) + '\t' +
            FormatNumber(NumberPattern::Scientific, row.row.n, separator) + '\t' +
            FormatNumber(NumberPattern::Scientific, row.row.p, separator) + '\n';
  }
  return text;
}
