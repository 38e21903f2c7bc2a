#include "carrier/input_texts.h"

#include "base/checked_float.h"
#include "carrier/sweep_types.h"
#include "results/number_parse.h"

namespace {

constexpr long double kGapFromText = fermi_level::kGapExtended;  // eV
constexpr long double kMilliToElectronVolt = 0.001L;

// The donor and acceptor levels above the valence-band edge, formed in extended precision before
// they are narrowed to doubles (EOverflow beyond the double range).
double DonorLevel(long double dED1) {
  return NarrowToDouble(kGapFromText - kMilliToElectronVolt * dED1);
}
double AcceptorLevel(long double dEA1) { return NarrowToDouble(kMilliToElectronVolt * dEA1); }

}  // namespace

InputTexts StartUpInputTexts() { return {"39", "1e16", "45", "1e10"}; }

SweepInputs ReadSweepInputs(const InputTexts& texts, std::string_view separator) {
  // Each value is finished before the next text is read, so that an error is the first in this
  // order.
  SweepInputs inputs;
  inputs.ND1 = NarrowToDouble(ParseNumber(texts.ND1, separator));
  inputs.NA1 = NarrowToDouble(ParseNumber(texts.NA1, separator));
  inputs.ED = DonorLevel(ParseNumber(texts.dED1, separator));
  inputs.EA = AcceptorLevel(ParseNumber(texts.dEA1, separator));
  return inputs;
}

SweepInputs SweepInputsOf(const CarrierModel& model) {
  SweepInputs inputs;
  inputs.ND1 = model.donors.at(0).concentration;
  inputs.NA1 = model.acceptors.at(0).concentration;
  inputs.ED = DonorLevel(model.donors[0].ionizationEnergy);
  inputs.EA = AcceptorLevel(model.acceptors[0].ionizationEnergy);
  return inputs;
}
