/*
 * Turns materials and alloys into blocks of text by filling message templates with their figures.
 * The helpers choose the wording from the figures a material carries, such as its gap form or
 * given densities of states, and MaterialEntryText and AlloyEntryText assemble the blocks. A block
 * has line breaks between its lines but none at its end; MaterialListText adds that one, listing
 * materials before alloys.
 */
#include "settings/material_list.h"

#include <cmath>

#include "carrier/carrier_model.h"
#include "carrier/material_catalog.h"
#include "number_texts/number_format.h"
#include "settings/settings_messages.h"

namespace {

// Varshni's form is the fallback: a new GapForm without a branch of its own would be printed with
// beta as if it were Varshni's.
std::string GapText(const Material& material) {
  const std::string Eg0 = ShortestText(material.Eg0), alpha = ShortestText(material.alpha);
  if (material.gapForm == GapForm::PasslerDispersion) {
    return Say(kMaterialListPasslerDispersion,
               {Eg0, alpha, ShortestText(material.Theta), ShortestText(material.Delta)});
  }
  if (material.gapForm == GapForm::Passler) {
    return Say(kMaterialListPassler,
               {Eg0, alpha, ShortestText(material.Theta), ShortestText(material.p)});
  }
  return Say(kMaterialListVarshni, {Eg0, alpha, ShortestText(material.beta)});
}

// The order of the tests sets the precedence: a positive Nc300 means the densities of states were
// given, and the masses are then not shown. Masses that follow temperature come next, evaluated at
// 300 K because their message names that temperature, and constant masses come last. The prefactor
// matters only for the hole mass in the second case.
std::string MassesText(const Material& material, double statesPrefactor) {
  if (material.Nc300 > 0) {
    return Say(kMaterialListGivenStates,
               {ShortestText(material.Nc300), ShortestText(material.Nv300)});
  }
  if (material.MassesFollowTemperature()) {
    std::string text = Say(kMaterialListMassesFollowT,
                           {SignificantText(ElectronMass(material, 300), 4, "."),
                            SignificantText(HoleMass(material, statesPrefactor, 300), 4, ".")});
    // Reported only beside masses that follow temperature; a material whose states are given has
    // already returned above.
    if (material.niPrefactor > 0) {
      text += ", " + Say(kMaterialListIntrinsicLaw,
                         {ShortestText(material.niPrefactor), ShortestText(material.niExponent)});
    }
    return text;
  }
  return Say(kMaterialListMasses, {ShortestText(material.me), ShortestText(material.mh)});
}

std::string StatesText(const Material& material, double statesPrefactor) {
  std::string text = MassesText(material, statesPrefactor);
  // Zero means a parabolic band, which gets no remark. The remark is added after whichever wording
  // MassesText chose.
  if (material.nonparabolicity > 0) {
    text += ", " + Say(kMaterialListKane, {ShortestText(material.nonparabolicity)});
  }
  return text;
}

// "mu300 (T/300 K)^-k" and its impurity part where it has one.
std::string MobilityText(const CaugheyThomas& m) {
  // The minus sign is part of the text, so a stored k of 1.5 reads "^-1.5": k is positive for a
  // mobility that falls as temperature rises.
  std::string text = ShortestText(m.mu300) + " (T/300 K)^-" + ShortestText(m.k) + " cm2/Vs";
  if (m.nRef > 0) {
    text += Say(kMaterialListImpurityPart,
                {ShortestText(m.muMin), ShortestText(m.nRef), ShortestText(m.alpha)});
  }
  return text;
}

// The source in full: a citation is not cut as a long quote is.
std::string WholeSource(const std::string& source) {
  std::size_t sourceAt = 0;
  return Say(kMaterialListSource, {source}, &sourceAt);
}

}  // namespace

std::string MaterialEntryText(const Material& material) {
  // Fetched once and passed to the masses' text and to both densities below, so that the figures
  // in one block rest on the same constant.
  const double prefactor = DefaultStatesPrefactor(material);
  // The model gives the natural logarithm of the density, hence the exp. The 300 must agree with
  // the "300 K" written in kMaterialListEntry.
  const double Nc = std::exp(LogConductionStates(material, prefactor, 300));
  const double Nv = std::exp(LogValenceStates(material, prefactor, 300));
  std::string text =
      Say(kMaterialListEntry,
          {MaterialLabel(material), GapText(material), StatesText(material, prefactor),
           SignificantText(Nc, 4, "."), SignificantText(Nv, 4, ".")}) +
      '\n' + WholeSource(material.source);
  // The message has a place for each carrier, so both mobilities must be present before either is
  // dereferenced; a material with only one gets no mobility line.
  if (material.electronMobility && material.holeMobility) {
    std::size_t sourceAt = 0;
    text += '\n' + Say(kMaterialListMobility,
                       {MobilityText(*material.electronMobility),
                        MobilityText(*material.holeMobility), material.mobilitySource},
                       &sourceAt);
  }
  if (!material.file.empty()) text += '\n' + Say(kMaterialListFrom, {material.file});
  return text;
}

std::string AlloyEntryText(const Alloy& alloy) {
  std::string bowing;
  for (const auto& [figure, value] : alloy.bowing) {
    // The separator goes before each item but the first, so figures a = 0.5 and b = 2 read "a 0.5,
    // b 2". A string still empty after the loop means no bowing and is replaced by a word for it.
    if (!bowing.empty()) bowing += ", ";
    bowing += figure + " " + ShortestText(value);
  }
  if (bowing.empty()) bowing = Say(kMaterialListNoBowing);
  std::string text = Say(kMaterialListAlloy, {alloy.name, alloy.x0, alloy.x1, bowing});
  // A range is mentioned only when it stops short of the pure x = 1 member.
  if (alloy.xMax < 1) text += Say(kMaterialListAlloyRange, {ShortestText(alloy.xMax)});
  std::string figures;
  for (const auto& [figure, value] : alloy.x1Figures) {
    if (!figures.empty()) figures += ", ";
    figures += figure + " " + ShortestText(value);
  }
  // Bands and single figures of the x = 1 member can occur together: the figures then follow in
  // parentheses. Figures alone use a message of their own, and with neither nothing is added.
  if (!alloy.x1Bands.empty()) {
    text += Say(kMaterialListAlloyBands, {alloy.x1, alloy.x1Bands});
    if (!figures.empty()) text += " (" + figures + ")";
  } else if (!figures.empty()) {
    text += Say(kMaterialListAlloyMember, {alloy.x1, figures});
  }
  return text + '\n' + WholeSource(alloy.source);
}

std::string MaterialListText(const MaterialCatalog& catalog) {
  std::string text;
  for (const Material& material : catalog.materials) text += MaterialEntryText(material) + '\n';
  for (const Alloy& alloy : catalog.alloys) text += AlloyEntryText(alloy) + '\n';
  return text;
}
