#include "outputs/output_formats.h"

#include <algorithm>

#include "outputs/defect_report.h"
#include "outputs/fit_report.h"
#include "outputs/model_output.h"
#include "outputs/scan_report.h"

namespace {

// The CSV columns, the species' fractions last: "T_K,EF_eV,...,fD1,...,fA1,...".
std::string CsvColumnList() {
  CarrierModel none;
  std::string list;
  for (const std::string& key : CsvColumnKeys(none)) list += key + ',';
  return list + "fD1,...,fA1,...";
}

constexpr OutputFormat kOutputFormats[] = {
    {"table", nullptr, SweepTableText, ScanTableText,
     [](const FitResult& result, bool, std::string_view separator) {
       return TableReport(result, separator);
     },
     DefectTableText, HallAnalysisTableText},
    {"csv", CsvColumnList, SweepCsvText, ScanCsvText,
     [](const FitResult& result, bool hall, std::string_view) { return FitCsvText(result, hall); },
     DefectCsvText, HallAnalysisCsvText},
    {"json", nullptr, SweepJsonText, ScanJsonText,
     [](const FitResult& result, bool hall, std::string_view) { return FitJsonText(result, hall); },
     DefectJsonText, HallAnalysisJsonText},
};

}  // namespace

std::span<const OutputFormat> OutputFormats() { return kOutputFormats; }

const OutputFormat& DefaultOutputFormat() { return kOutputFormats[0]; }

const OutputFormat* FindOutputFormat(std::string_view name) {
  const auto found =
      std::find_if(std::begin(kOutputFormats), std::end(kOutputFormats),
                   [name](const OutputFormat& format) { return format.name == name; });
  return found == std::end(kOutputFormats) ? nullptr : found;
}

std::string OutputFormatList() {
  std::string list;
  for (const OutputFormat& format : kOutputFormats) {
    if (!list.empty()) list += ", ";
    list += format.name;
    if (format.note != nullptr) list += " (" + format.note() + ")";
  }
  return list;
}

std::string OutputFormatNames() {
  std::string names;
  for (const OutputFormat& format : kOutputFormats) {
    if (!names.empty()) names += ", ";
    names += format.name;
  }
  return names;
}
