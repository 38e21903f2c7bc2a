#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "carrier/model_scan.h"

// A scan of one input at one temperature as carrier-sweep --scan prints it, the scanned value
// first:
//   table: NAME[unit], EF[eV], n[cm-3], p[cm-3], tab-separated, with the table's patterns;
//   csv:   NAME_unit (ND1_cm3, dED1_meV), then the columns of the temperature sweep (the
//          separator is not used);
//   json:  {"scan": {...}, "model": {...}, "rows": [{NAME: value, ...}, ...]}.
std::string ScanTableText(const CarrierModel& model, const ScanRange& range,
                          const std::vector<ScanRow>& rows, std::string_view separator);
std::string ScanCsvText(const CarrierModel& model, const ScanRange& range,
                        const std::vector<ScanRow>& rows, std::string_view separator);
std::string ScanJsonText(const CarrierModel& model, const ScanRange& range,
                         const std::vector<ScanRow>& rows, std::string_view separator);
