#include "cli/scan_command.h"

#include "base/error_text.h"
#include "base/exceptions.h"

#include "carrier/calculation_request.h"
#include "carrier/model_scan.h"
#include "outputs/model_output.h"
#include "cli/sweep_command.h"
#include "cli/sweep_messages.h"
#include "number_texts/number_format.h"
#include "texts/request_texts.h"
#include "texts/scan_texts.h"

namespace {

std::string ScanText(const CarrierModel& model, const ScanRange& range,
                     const std::vector<ScanRow>& rows, OutputFormat format,
                     std::string_view separator) {
  CarrierModel at = model;
  std::string text;
  switch (format) {
    case OutputFormat::Csv:
      text = ScanColumnKey(range.parameter) + ',' + CsvHeading(model) + '\n';
      for (const ScanRow& row : rows) {
        SetParameterValue(at, range.parameter, row.value);
        text += ShortestText(row.value) + ',' + CsvRowText(at, row.row) + '\n';
      }
      return text;
    case OutputFormat::Json:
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
    case OutputFormat::Table:
      break;
  }
  text = range.parameter.name + '[' + range.parameter.Unit() + "]\tEF[eV]\tn[cm-3]\tp[cm-3]\n";
  for (const ScanRow& row : rows) {
    text += FormatNumber(range.parameter.Pattern(), row.value, separator) + '\t' +
            FormatNumber(NumberPattern::FiveDecimals, row.row.EF, separator) + '\t' +
            FormatNumber(NumberPattern::Scientific, row.row.n, separator) + '\t' +
            FormatNumber(NumberPattern::Scientific, row.row.p, separator) + '\n';
  }
  return text;
}

}  // namespace

int RunScanCommand(const SweepOptions& options, std::string_view separator, std::ostream& out,
                   std::ostream& err) {
  CarrierModel model;
  double T = kDefaultOneTemperature;
  try {
    model = ReadCalculationRequest(options.inputs, options.model, separator).model;
    if (options.temperature) T = ReadOptionNumber(*options.temperature, separator);
  } catch (const Exception& error) {
    err << ErrorBoxText(error.ShownMessage()) << '\n';
    return kExitFailure;
  }
  ScanRange range;
  try {
    range = ReadScanRange(*options.scan, separator);
    if (std::string problem = ModelParameterProblem(model, range.parameter.name);
        !problem.empty()) {
      throw EInvalidModel(problem);
    }
  } catch (const Exception& error) {
    err << "carrier-sweep: " << error.ShownMessage() << '\n' << SweepUsageText();
    return kExitUsage;
  }
  std::string text;
  try {
    text = ScanText(model, range, RunScan(model, range, T), options.format, separator);
  } catch (const Exception& error) {
    err << ErrorBoxText(error.ShownMessage()) << '\n';
    return kExitFailure;
  }
  out << text;
  if (!out.flush()) {
    err << Say(kCannotPrintScan) << '\n';
    return kExitFailure;
  }
  return kExitSuccess;
}
