#include "carrier/calculation.h"

#include "base/checked_float.h"
#include "results/number_format.h"
#include "results/number_parse.h"

namespace {

constexpr long double kGapFromText = 1.12L;  // eV
constexpr long double kMilliToElectronVolt = 0.001L;

}  // namespace

InputTexts StartUpInputTexts() { return {"39", "1e16", "45", "1e10"}; }

SweepInputs ReadSweepInputs(const InputTexts& texts) {
  SweepInputs inputs;
  inputs.ND1 = NarrowToDouble(ParseNumber(texts.ND1));
  inputs.NA1 = NarrowToDouble(ParseNumber(texts.NA1));
  inputs.ED = NarrowToDouble(kGapFromText - kMilliToElectronVolt * ParseNumber(texts.dED1));
  inputs.EA = NarrowToDouble(kMilliToElectronVolt * ParseNumber(texts.dEA1));
  return inputs;
}

void CalculateTable(const InputTexts& texts, ResultsTable& table, const OverflowReport& report) {
  const SweepInputs inputs = ReadSweepInputs(texts);
  int row = ResultsTable::kFirstDataRow;
  RunTemperatureSweep(
      inputs,
      [&](const SweepRow& result) {
        table.SetCellText(0, row, FormatNumber(NumberPattern::Whole, result.T));
        table.SetCellText(1, row, FormatNumber(NumberPattern::FiveDecimals, result.EF));
        table.SetCellText(2, row, FormatNumber(NumberPattern::Scientific, result.n));
        table.SetCellText(3, row, FormatNumber(NumberPattern::Scientific, result.p));
        ++row;
      },
      report);
}
