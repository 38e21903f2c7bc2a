#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "carrier/carrier_model.h"
#include "carrier/model_parameter.h"
#include "carrier/model_scan.h"
#include "number_texts/results_table.h"

// A table as columns of numbers keyed as carrier-sweep's CSV names them: what the Python module
// and the JavaScript package hand back for a sweep or a scan.
using Columns = std::vector<std::pair<std::string, std::vector<double>>>;

// The rows of a sweep of `model`, under CsvColumnKeys(model).
Columns SweepColumns(const CarrierModel& model, const std::vector<ModelRow>& rows);

// The scan's rows, the scanned value first, each row's fractions those of its own model.
Columns ScanColumns(const CarrierModel& model, const ModelParameter& parameter,
                    const std::vector<ScanRow>& rows);

// The window's table as columns: T, EF, n and p, keyed as carrier-sweep's CSV names them.
inline constexpr std::array<const char*, ResultsTable::kColumnCount> kTableColumnKeys = {
    "T_K", "EF_eV", "n_cm3", "p_cm3"};

// A table's numbers under those keys, NaN for a cell without one (a row a short file left out).
Columns TableColumns(const ResultsTable& table);

// The four columns (T, EF, n, p, each as long as the first) as a result file at `path`, as the
// window saves its table.
void SaveTableColumns(const std::array<std::vector<double>, ResultsTable::kColumnCount>& columns,
                      const std::string& path, std::string_view separator);
