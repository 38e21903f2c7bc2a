/*
 * Builds the options of a scan, whose actions store the text unparsed in the caller's ScanOptions,
 * and refuses a scan beside a temperature grid.
 */
#include "settings/scan_options.h"

#include "carrier/model_parameter.h"
#include "settings/settings_messages.h"
#include "texts/model_texts.h"

// The action holds a reference to `options`, which must outlive the returned option.
CommandOption ScanOption(ScanOptions& options) {
  return {"scan", "NAME=KIND:FROM:TO:COUNT", kHelpScan, [&options](const std::string& v) {
            // Without "=" the whole text becomes the name, and the next test refuses it. KIND,
            // FROM, TO and COUNT are not checked here: "ND1=x" is stored.
            const std::string name = v.substr(0, v.find('='));
            if (v.find('=') == std::string::npos || !FindModelParameter(name)) {
              return Say(kScanForm, {v});
            }
            options.scan = v;
            return std::string();
          }};
}

CommandOption TemperatureOption(ScanOptions& options, OptionHelp help) {
  return {"temperature", "T", std::move(help), [&options](const std::string& v) {
            options.temperature = v;
            return std::string();
          }};
}

// Meant for after parsing, since the two options may come in either order.
std::string ScanOptionsProblem(const ScanOptions& options, const ModelTexts& model) {
  if (options.scan && (model.temperatures || model.temperatureList)) {
    return Say(kScanWithGrid);
  }
  return {};
}
