/*
 * Defines the scan and temperature options and the rule against mixing a scan with a temperature
 * grid. Both values are stored as text, to be read as numbers once the separator is known.
 */
#include "cli/scan_options.h"

#include "carrier/model_parameter.h"

CommandOption ScanOption(ScanOptions& options) {
  return {"scan", "NAME=KIND:FROM:TO:COUNT",
          "ひとつの温度で入力 NAME (ND1, dED1, NA1, dEA1, ND2, ...) を lin (等間隔) か log "
          "(等比) で走査する",
          [&options](const std::string& v) {
            // Without "=", substr takes the whole text, so a bare "ND1" would pass as a known
            // name; the separate test for "=" rejects it. Only the name is checked here, not the
            // range after it.
            const std::string name = v.substr(0, v.find('='));
            if (v.find('=') == std::string::npos || !FindModelParameter(name)) {
              return "--scan は NAME=lin:FROM:TO:COUNT の形で, NAME は dED1, ND1, dEA1, "
                     "NA1, dED2, ... です: " +
                     v;
            }
            options.scan = v;
            return std::string();
          }};
}

CommandOption TemperatureOption(ScanOptions& options, std::string help) {
  return {"temperature", "T", std::move(help), [&options](const std::string& v) {
            options.temperature = v;
            return std::string();
          }};
}

std::string ScanOptionsProblem(const ScanOptions& options, const ModelTexts& model) {
  if (options.scan && (model.temperatures || model.temperatureList)) {
    return "--scan は温度の格子 (--temperatures, --temperature-list) と同時に使えません";
  }
  return {};
}
