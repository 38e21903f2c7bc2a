/*
 * Builds the line by appending message texts in a fixed order: material, statistics, species
 * counts, notes on degeneracy and complete ionization, grid, constants. The notes appear only
 * where their condition holds, so a plain model gets a shorter line.
 */
#include "carrier/model_summary.h"

#include <algorithm>

#include "carrier/carrier_messages.h"
#include "number_texts/number_format.h"

std::string ModelSummary(const CarrierModel& model) {
  std::string text = Say(kSummaryModel);
  text += MaterialLabel(model.material);
  text += Say(model.statistics == Statistics::Boltzmann ? kSummaryBoltzmann : kSummaryFermiDirac);
  text += Say(kSummarySpecies,
              {std::to_string(model.donors.size()), std::to_string(model.acceptors.size())});
  // One species with a degeneracy other than 1 is enough for the note; any_of is false on an empty
  // list, so an undoped model gets none.
  const bool degenerate = std::any_of(model.donors.begin(), model.donors.end(),
                                      [](const DopantSpecies& s) { return s.degeneracy != 1; }) ||
                          std::any_of(model.acceptors.begin(), model.acceptors.end(),
                                      [](const DopantSpecies& s) { return s.degeneracy != 1; });
  if (degenerate) text += Say(kSummaryDegenerate);
  if (model.ionization == Ionization::Complete) text += Say(kSummaryComplete);
  const TemperatureGrid& grid = model.grid;
  switch (grid.kind) {
    case GridKind::Linear:
      text += Say(kSummaryLinearGrid, {ShortestText(grid.from), ShortestText(grid.step)});
      break;
    // Both kinds are described by their ends and count and differ only in the message, whereas a
    // linear grid shows its start and step.
    case GridKind::Logarithmic:
    case GridKind::Inverse:
      text += Say(grid.kind == GridKind::Logarithmic ? kSummaryLogGrid : kSummaryInverseGrid,
                  {ShortestText(grid.from), ShortestText(grid.to), std::to_string(grid.count)});
      break;
    case GridKind::List:
      text += Say(kSummaryList, {std::to_string(grid.list.size())});
      break;
  }
  // The constant set in use, except for the fixed model's material with its own.
  if (!IsDefaultMaterial(model.material) || model.constants != ConstantSet::Fixed) {
    // Only the default material together with the fixed constants leaves this out: another
    // material with fixed constants still names them.
    text += Say(model.constants == ConstantSet::Codata ? kSummaryCodata : kSummaryFixed);
  }
  return text;
}
