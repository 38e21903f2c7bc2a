#pragma once

#include <string>
#include <vector>

#include "carrier/carrier_model.h"
#include "carrier/model_parameter.h"
#include "carrier/model_sweep.h"

// A scan at one temperature: one input of the model (ND1, dED1, ...) over COUNT values, evenly
// spaced ("lin") or geometric ("log"), both ends included.
struct ScanRange {
  ModelParameter parameter;
  bool logarithmic = false;
  double from = 0;
  double to = 0;
  std::size_t count = 0;
};

// The scan of `parameter` over `count` values from `from` to `to`. Throws EInvalidModel for a
// count below 2, not whole or above kMostTemperatures, ends that are not finite, and a log scan
// through 0 or negative values; its messages quote the range as `shown`, the count as
// `shownCount`.
ScanRange CheckedScanRange(const ModelParameter& parameter, bool logarithmic, double from,
                           double to, double count, const std::string& shown,
                           const std::string& shownCount);

// The scanned values, both ends exact.
std::vector<double> ScanValues(const ScanRange& range);

struct ScanRow {
  double value;  // of the scanned input, meV or cm^-3
  ModelRow row;
};

// The general model at temperature T for each value of the scan, each solved from the level of
// the value before. Each model is validated (EInvalidModel naming the value); a value where the
// solver fails throws EInvalidModel naming the temperature.
std::vector<ScanRow> RunScan(const CarrierModel& model, const ScanRange& range, double T);
// The same over any values of one input, in the order given.
std::vector<ScanRow> RunScan(const CarrierModel& model, const ModelParameter& parameter,
                             const std::vector<double>& values, double T);
