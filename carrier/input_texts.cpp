#include "carrier/input_texts.h"

#include "base/checked_float.h"
#include "carrier/sweep_types.h"
#include "results/number_parse.h"

namespace {

constexpr long double kGapFromText = fermi_level::kGapExtended;  // eV
constexpr long double kMilliToElectronVolt = 0.001L;

}  // namespace

InputTexts StartUpInputTexts() { return {"39", "1e16", "45", "1e10"}; }

SweepInputs ReadSweepInputs(const InputTexts& texts, std::string_view separator) {
  SweepInputs inputs;
  inputs.ND1 = NarrowToDouble(ParseNumber(texts.ND1, separator));
  inputs.NA1 = NarrowToDouble(ParseNumber(texts.NA1, separator));
  inputs.ED =
      NarrowToDouble(kGapFromText - kMilliToElectronVolt * ParseNumber(texts.dED1, separator));
  inputs.EA = NarrowToDouble(kMilliToElectronVolt * ParseNumber(texts.dEA1, separator));
  return inputs;
}

SweepInputs SweepInputsOf(const CarrierModel& model) {
  SweepInputs inputs;
  inputs.ND1 = model.donors.at(0).concentration;
  inputs.NA1 = model.acceptors.at(0).concentration;
  inputs.ED =
      NarrowToDouble(kGapFromText - kMilliToElectronVolt *
                                        static_cast<long double>(model.donors[0].ionizationEnergy));
  inputs.EA = NarrowToDouble(kMilliToElectronVolt *
                             static_cast<long double>(model.acceptors[0].ionizationEnergy));
  return inputs;
}
