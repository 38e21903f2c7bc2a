#pragma once

#include <string_view>

#include "carrier/calculation_request.h"
#include "number_texts/results_table.h"
#include "texts/input_texts.h"

// The calculation into the results table's 100 data rows: T, EF, n and p of each row as texts
// under the columns' patterns, with the numbers beside them, and the separator recorded. The
// temperature column is "0000" when every temperature of the grid is whole, else up to three
// decimals. The fixed model writes each row as it is computed; the general model writes only
// once every row is computed. An error in reading or checking the request, a grid of another
// number of temperatures than the table's rows, or one with a temperature the table would show
// as 0 ends it before any cell changes.
CalculationResult CalculateIntoTable(const CalculationRequest& request, ResultsTable& table,
                                     const OverflowReport& report, std::string_view separator);

// A result computed before into the table, under the same rules.
void WriteResultIntoTable(const CalculationResult& result, ResultsTable& table,
                          std::string_view separator);

// The fixed model from its four input texts into the table.
void CalculateTable(const InputTexts& texts, ResultsTable& table, const OverflowReport& report,
                    std::string_view separator);

// The pattern of the temperature column for these temperatures; EInvalidModel for a temperature
// that would show as 0 under it.
NumberPattern TableTemperaturePattern(const std::vector<double>& temperatures);
