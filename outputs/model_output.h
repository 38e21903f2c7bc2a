#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "carrier/calculation_request.h"
#include "carrier/model_parameter.h"

// The rows as carrier-sweep prints them:
//   table: the heading row and T, EF, n, p under the table's patterns, tab-separated (T as the
//          window's table shows it: whole, or up to three decimals);
//   csv:   T_K,EF_eV,n_cm3,p_cm3,Eg_eV,ni_cm3,Nplus_cm3,Nminus_cm3 (RFC 4180, LF line ends, "."
//          as the point), each number the shortest text that reads back to the same double
//          (the separator is not used);
//   json:  {"model": {...}, "rows": [{...}, ...]} with the same keys.
std::string SweepTableText(const CalculationResult& result, std::string_view separator);
std::string SweepCsvText(const CalculationResult& result, std::string_view separator);
std::string SweepJsonText(const CalculationResult& result, std::string_view separator);

// The model as the JSON output names it: {"material": ..., "statistics": ..., "constants": ...,
// "ionization": ..., "donors": [...], "acceptors": [...], "temperatures": {...}}.
std::string JsonModelText(const CarrierModel& model);

// A number of the JSON output: the shortest text that reads back to it, or null (JSON has no
// infinity or NaN).
std::string JsonNumber(double value);

// A text as a JSON string's content: quotes, backslashes and control characters escaped.
std::string JsonEscaped(const std::string& text);

// The CSV heading for the model's species, one row of it (without the line end), and the fields
// of one row of the JSON (without the braces): the pieces the scans' output shares.
std::string CsvHeading(const CarrierModel& model);
// The same columns as keys, and one row's numbers appended to `values`, for callers that keep
// the numbers (the Python module's arrays).
std::vector<std::string> CsvColumnKeys(const CarrierModel& model);
void AppendCsvRowValues(const CarrierModel& model, const ModelRow& row,
                        std::vector<double>& values);
std::string CsvRowText(const CarrierModel& model, const ModelRow& row);
std::string JsonRowFields(const CarrierModel& model, const ModelRow& row);

// The scanned value's column: ND1_cm3, dED1_meV, ...
std::string ScanColumnKey(const ModelParameter& parameter);
