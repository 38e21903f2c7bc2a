#include "outputs/output_formats.h"

#include <algorithm>

#include "outputs/fit_report.h"
#include "outputs/model_output.h"
#include "outputs/scan_report.h"

namespace {

constexpr OutputFormat kOutputFormats[] = {
    {"table", "", SweepTableText, ScanTableText,
     [](const FitResult& result, bool, std::string_view separator) {
       return TableReport(result, separator);
     }},
    {"csv",
     "T_K,EF_eV,n_cm3,p_cm3,Eg_eV,ni_cm3,Nplus_cm3,Nminus_cm3,Ei_eV,Ec_eV,ni_boltzmann_cm3,fD1,...,"
     "fA1,...",
     SweepCsvText, ScanCsvText,
     [](const FitResult& result, bool hall, std::string_view) { return FitCsvText(result, hall); }},
    {"json", "", SweepJsonText, ScanJsonText,
     [](const FitResult& result, bool hall, std::string_view) {
       return FitJsonText(result, hall);
     }},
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
    if (!format.note.empty()) {
      list += " (";
      list += format.note;
      list += ')';
    }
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
