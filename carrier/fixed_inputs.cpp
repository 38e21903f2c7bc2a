/*
 * Converts between ionization energies in meV, measured from each dopant's own band edge, and
 * levels in eV above the valence band, in both directions.
 */
#include "carrier/fixed_inputs.h"

#include "base/checked_float.h"
#include "base/extended_float.h"

namespace {

constexpr long double kGapFromText = fermi_level::kGapExtended;  // eV
constexpr long double kMilliToElectronVolt = kExtendedMilli;

}  // namespace

double DonorLevelOf(long double dED1) {
  return NarrowToDouble(
      ExtendedDifference(kGapFromText, ExtendedProduct(kMilliToElectronVolt, dED1)));
}

double AcceptorLevelOf(long double dEA1) {
  return NarrowToDouble(ExtendedProduct(kMilliToElectronVolt, dEA1));
}

SweepInputs SweepInputsOf(const CarrierModel& model) {
  SweepInputs inputs;
  // `at(0)` throws std::out_of_range on an empty list, so the unchecked `[0]` below is reached
  // only when both species exist.
  inputs.ND1 = model.donors.at(0).concentration;
  inputs.NA1 = model.acceptors.at(0).concentration;
  inputs.ED = DonorLevelOf(model.donors[0].ionizationEnergy);
  inputs.EA = AcceptorLevelOf(model.acceptors[0].ionizationEnergy);
  return inputs;
}

CarrierModel FixedModelOf(const SweepInputs& inputs) {
  CarrierModel model;
  // Undoes DonorLevelOf in plain doubles: with a 1.12 eV gap, a level at 1.081 eV becomes about 39
  // meV.
  model.donors.push_back({(fermi_level::kGap - inputs.ED) * 1000, inputs.ND1, 1});
  model.acceptors.push_back({inputs.EA * 1000, inputs.NA1, 1});
  return model;
}
