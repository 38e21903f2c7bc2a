#pragma once

#include <span>
#include <string>
#include <string_view>

// A semiconductor as the general model sees it: a gap that narrows with temperature (Varshni)
// and the effective densities of states of its two bands, given by the density-of-states mass
// ratios or, for a material of the user's, by their values at 300 K.
struct Material {
  std::string name;
  double Eg0 = 0;    // eV, the gap at 0 K
  double alpha = 0;  // eV/K, Varshni's alpha
  double beta = 0;   // K, Varshni's beta
  double me = 0;     // density-of-states mass ratio of the electrons
  double mh = 0;     // density-of-states mass ratio of the holes
  // Instead of the masses: Nc and Nv at 300 K in cm^-3, scaled as (T / 300 K)^1.5; 0 when the
  // masses give them.
  double Nc300 = 0;
  double Nv300 = 0;
  std::string source;  // where the figures come from
};

inline constexpr std::string_view kDefaultMaterialName = "default";
inline constexpr std::string_view kCustomMaterialName = "custom";

// The gap at temperature T: Eg0 - alpha T^2 / (T + beta). With alpha = 0 it is Eg0 at every T.
double BandGap(const Material& material, double T);

// ln Nc and ln Nv at T, with C the constants' prefactor of the densities of states.
double LogConductionStates(const Material& material, double statesPrefactor, double T);
double LogValenceStates(const Material& material, double statesPrefactor, double T);

// Every built-in material, "default" first.
std::span<const Material> Materials();

// The built-in material of that name, or nullptr.
const Material* FindMaterial(std::string_view name);

// The material of the fixed model: a 1.12 eV gap that does not change, me = 0.33, mh = 0.55.
const Material& DefaultMaterial();
bool IsDefaultMaterial(const Material& material);

// How the windows and the model line name a material: "既定 (Eg 1.12 eV)" for the fixed model's.
std::string MaterialLabel(const Material& material);

// The names of every built-in material, "default, Si, Ge, ...", for messages and usage texts.
std::string MaterialNames();
