/*
 * Builds the material listing by visiting each material once and appending its figures and its
 * source as text.
 */
#include "cli/material_list.h"

#include <cmath>

#include "carrier/carrier_model.h"
#include "carrier/material.h"
#include "carrier/physical_constants.h"
#include "cli/sweep_messages.h"
#include "results/number_format.h"

std::string MaterialListText() {
  std::string text;
  for (const Material& material : Materials()) {
    // Each material brings its own set of constants, so the prefactor is looked up inside the
    // loop, not shared.
    const double prefactor = ConstantsOf(DefaultConstantsOf(material)).statesPrefactor;
    // The model works with logarithms of the state densities; exp gives back the density at 300 K.
    const double Nc = std::exp(LogConductionStates(material, prefactor, 300));
    const double Nv = std::exp(LogValenceStates(material, prefactor, 300));
    // A positive Nc300 marks a material whose densities are given directly, so those are shown in
    // place of the masses. The Nc and Nv computed above are printed in either case.
    const std::string masses =
        material.Nc300 > 0
            ? Say(kMaterialListGivenStates,
                  {ShortestText(material.Nc300), ShortestText(material.Nv300)})
            : Say(kMaterialListMasses, {ShortestText(material.me), ShortestText(material.mh)});
    text +=
        Say(kMaterialListEntry, {MaterialLabel(material), ShortestText(material.Eg0),
                                 ShortestText(material.alpha), ShortestText(material.beta), masses,
                                 SignificantText(Nc, 4, "."), SignificantText(Nv, 4, ".")}) +
        '\n' + Say(kMaterialListSource, {material.source}) + '\n';
  }
  return text;
}
