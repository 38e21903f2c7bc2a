#include "carrier/material.h"

#include "carrier/sweep_types.h"
#include "results/number_format.h"

namespace {

// Eg0, alpha and beta of the Varshni gap, and the density-of-states mass ratios.
// Sources: S. M. Sze and K. K. Ng, Physics of Semiconductor Devices, 3rd ed. (Wiley, 2007);
// C. D. Thurmond, J. Electrochem. Soc. 122, 1133 (1975) for Si, Ge and GaAs; the Ioffe
// Institute's semiconductor archive (NSM) for 4H-SiC and GaN. "default" is the fixed model.
// Adding a material is one line.
constexpr Material kMaterials[] = {
    // name      Eg0      alpha     beta   me     mh
    {"default", fermi_level::kGap, 0.0, 0.0, fermi_level::kElectronMassRatio,
     fermi_level::kHoleMassRatio},
    {"Si", 1.170, 4.73e-4, 636.0, 1.18, 0.81},
    {"Ge", 0.7437, 4.774e-4, 235.0, 0.55, 0.37},
    {"GaAs", 1.519, 5.405e-4, 204.0, 0.067, 0.47},
    {"4H-SiC", 3.265, 6.5e-4, 1300.0, 0.77, 1.0},
    {"GaN", 3.47, 7.7e-4, 600.0, 0.20, 1.5},
};

}  // namespace

double BandGap(const Material& material, double T) {
  if (material.alpha == 0.0) return material.Eg0;
  return material.Eg0 - material.alpha * T * T / (T + material.beta);
}

std::span<const Material> Materials() { return kMaterials; }

const Material* FindMaterial(std::string_view name) {
  for (const Material& material : kMaterials) {
    if (material.name == name) return &material;
  }
  return nullptr;
}

const Material& DefaultMaterial() { return kMaterials[0]; }

std::string MaterialLabel(const Material& material) {
  if (&material == &DefaultMaterial()) return "既定 (Eg " + ShortestText(material.Eg0) + " eV)";
  return std::string(material.name);
}

std::string MaterialNames() {
  std::string names;
  for (const Material& material : kMaterials) {
    if (!names.empty()) names += ", ";
    names += material.name;
  }
  return names;
}
