#pragma once

#include <string>
#include <utility>
#include <vector>

#include "carrier/carrier_model.h"
#include "carrier/model_parameter.h"
#include "carrier/model_scan.h"

// A table as columns of numbers keyed as carrier-sweep's CSV names them: what the Python module
// and the JavaScript package hand back for a sweep or a scan.
using Columns = std::vector<std::pair<std::string, std::vector<double>>>;

// The rows of a sweep of `model`, under CsvColumnKeys(model).
Columns SweepColumns(const CarrierModel& model, const std::vector<ModelRow>& rows);

// The scan's rows, the scanned value first, each row's fractions those of its own model.
Columns ScanColumns(const CarrierModel& model, const ModelParameter& parameter,
                    const std::vector<ScanRow>& rows);
