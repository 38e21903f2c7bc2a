/*
 * Turns the four input texts into numbers, runs the fixed model's sweep on them and writes each
 * row into the results table as text. All texts are read before the sweep starts, so a text that
 * fails to parse with an exception leaves the table untouched.
 */
#include "carrier/calculation.h"

#include "base/checked_float.h"
#include "results/number_format.h"
#include "results/number_parse.h"

namespace {

constexpr long double kGapFromText = 1.12L;  // eV
constexpr long double kMilliToElectronVolt = 0.001L;

}  // namespace

InputTexts StartUpInputTexts() { return {"39", "1e16", "45", "1e10"}; }

SweepInputs ReadSweepInputs(const InputTexts& texts, std::string_view separator) {
  SweepInputs inputs;
  inputs.ND1 = NarrowToDouble(ParseNumber(texts.ND1, separator));
  inputs.NA1 = NarrowToDouble(ParseNumber(texts.NA1, separator));
  // The donor level lies below the gap, in eV, and is narrowed only once, after the subtraction: a
  // text of 39 gives 1.12 - 0.001 * 39 = 1.081.
  inputs.ED =
      NarrowToDouble(kGapFromText - kMilliToElectronVolt * ParseNumber(texts.dED1, separator));
  inputs.EA = NarrowToDouble(kMilliToElectronVolt * ParseNumber(texts.dEA1, separator));
  return inputs;
}

void CalculateTable(const InputTexts& texts, ResultsTable& table, const OverflowReport& report,
                    std::string_view separator) {
  const SweepInputs inputs = ReadSweepInputs(texts, separator);
  int row = ResultsTable::kFirstDataRow;
  RunTemperatureSweep(
      inputs,
      [&](const SweepRow& result) {
        table.SetCellText(0, row, FormatNumber(NumberPattern::Whole, result.T, separator));
        table.SetCellText(1, row, FormatNumber(NumberPattern::FiveDecimals, result.EF, separator));
        table.SetCellText(2, row, FormatNumber(NumberPattern::Scientific, result.n, separator));
        table.SetCellText(3, row, FormatNumber(NumberPattern::Scientific, result.p, separator));
        ++row;
      },
      report);
}
