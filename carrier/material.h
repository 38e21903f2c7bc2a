#pragma once

#include <span>
#include <string>
#include <string_view>

// A semiconductor as the general model sees it: a gap that narrows with temperature (Varshni)
// and the density-of-states mass ratios of its two bands.
struct Material {
  std::string_view name;
  double Eg0;    // eV, the gap at 0 K
  double alpha;  // eV/K, Varshni's alpha
  double beta;   // K, Varshni's beta
  double me;     // density-of-states mass ratio of the electrons
  double mh;     // density-of-states mass ratio of the holes
};

// The gap at temperature T: Eg0 - alpha T^2 / (T + beta). With alpha = 0 it is Eg0 at every T.
double BandGap(const Material& material, double T);

// Every material the calculator knows, "default" first.
std::span<const Material> Materials();

// The material of that name, or nullptr.
const Material* FindMaterial(std::string_view name);

// The material of the fixed model: a 1.12 eV gap that does not change, me = 0.33, mh = 0.55.
const Material& DefaultMaterial();

// How the windows and the model line name a material: "既定 (Eg 1.12 eV)" for the fixed model's.
std::string MaterialLabel(const Material& material);

// The names of every material, "default, Si, Ge, ...", for messages and usage texts.
std::string MaterialNames();
