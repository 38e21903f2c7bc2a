#include "carrier/material.h"

#include <cmath>

#include "base/messages.h"
#include "carrier/sweep_types.h"
#include "results/number_format.h"

namespace {

constexpr double kReferenceTemperature = 300;  // K, of Nc300 and Nv300

// Eg0, alpha and beta of the Varshni gap, and the density-of-states mass ratios, each row with
// its sources. Adding a material is one row.
const Material kMaterials[] = {
    {std::string(kDefaultMaterialName), fermi_level::kGap, 0.0, 0.0,
     fermi_level::kElectronMassRatio, fermi_level::kHoleMassRatio, 0, 0,
     "the fixed model: a 1.12 eV gap that does not change with temperature"},
    {"Si", 1.170, 4.73e-4, 636.0, 1.18, 0.81, 0, 0,
     "gap: C. D. Thurmond, J. Electrochem. Soc. 122, 1133 (1975); masses: M. A. Green, "
     "J. Appl. Phys. 67, 2944 (1990), as in S. M. Sze and K. K. Ng, Physics of Semiconductor "
     "Devices, 3rd ed. (Wiley, 2007)"},
    {"Ge", 0.7437, 4.774e-4, 235.0, 0.55, 0.37, 0, 0,
     "gap: C. D. Thurmond (1975); masses: S. M. Sze and K. K. Ng (2007), appendix"},
    {"GaAs", 1.519, 5.405e-4, 204.0, 0.067, 0.47, 0, 0,
     "gap: C. D. Thurmond (1975) and J. S. Blakemore, J. Appl. Phys. 53, R123 (1982); "
     "masses: S. M. Sze and K. K. Ng (2007), appendix"},
    {"4H-SiC", 3.265, 6.5e-4, 1300.0, 0.77, 1.0, 0, 0,
     "Ioffe Institute, New Semiconductor Materials archive (NSM), SiC"},
    {"GaN", 3.47, 7.7e-4, 600.0, 0.20, 1.5, 0, 0,
     "Ioffe Institute, New Semiconductor Materials archive (NSM), GaN (wurtzite)"},
};

double LogStates(double mass, double statesAt300, double statesPrefactor, double T) {
  if (statesAt300 > 0) return std::log(statesAt300) + 1.5 * std::log(T / kReferenceTemperature);
  return std::log(statesPrefactor * std::pow(mass, fermi_level::kPowerOfStates) *
                  std::pow(T, fermi_level::kPowerOfStates));
}

}  // namespace

double BandGap(const Material& material, double T) {
  if (material.alpha == 0.0) return material.Eg0;
  return material.Eg0 - material.alpha * T * T / (T + material.beta);
}

double LogConductionStates(const Material& material, double statesPrefactor, double T) {
  return LogStates(material.me, material.Nc300, statesPrefactor, T);
}

double LogValenceStates(const Material& material, double statesPrefactor, double T) {
  return LogStates(material.mh, material.Nv300, statesPrefactor, T);
}

std::span<const Material> Materials() { return kMaterials; }

const Material* FindMaterial(std::string_view name) {
  for (const Material& material : kMaterials) {
    if (material.name == name) return &material;
  }
  return nullptr;
}

const Material& DefaultMaterial() { return kMaterials[0]; }

bool IsDefaultMaterial(const Material& material) {
  const Material& fixed = DefaultMaterial();
  return material.name == fixed.name && material.Eg0 == fixed.Eg0 &&
         material.alpha == fixed.alpha && material.me == fixed.me && material.mh == fixed.mh &&
         material.Nc300 == 0 && material.Nv300 == 0;
}

std::string MaterialLabel(const Material& material) {
  if (IsDefaultMaterial(material)) return Say(kDefaultMaterialLabel, {ShortestText(material.Eg0)});
  return material.name;
}

std::string MaterialNames() {
  std::string names;
  for (const Material& material : kMaterials) {
    if (!names.empty()) names += ", ";
    names += material.name;
  }
  return names;
}
