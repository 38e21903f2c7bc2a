#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "transport/mobility.h"

// How the gap narrows with temperature.
enum class GapForm {
  Varshni,  // Eg0 - alpha T^2 / (T + beta)
  Passler,  // Eg0 - (alpha Theta / 2) ((1 + (2T / Theta)^p)^(1/p) - 1)
  // R. Passler's dispersion form, of the phonons' spread Delta:
  // Eg0 - alpha Theta [(1 - 3 Delta^2) / (exp(Theta / T) - 1) + (3 Delta^2 / 2) (R^(1/6) - 1)],
  // R = 1 + pi^2 chi^2 / (3 (1 + Delta^2)) + (3 Delta^2 - 1) chi^3 / 4 + 8 chi^4 / 3 + chi^6,
  // chi = 2T / Theta (Phys. Rev. B 66, 085201 (2002)).
  PasslerDispersion,
};

// A semiconductor as the general model sees it: a gap that narrows with temperature and the
// effective densities of states of its two bands, given by the density-of-states mass ratios
// (constant, or following a published temperature dependence) or by their values at 300 K.
struct Material {
  std::string name;
  double Eg0 = 0;    // eV, the gap at 0 K
  double alpha = 0;  // eV/K, the gap's slope at high temperature
  double beta = 0;   // K, Varshni's beta
  GapForm gapForm = GapForm::Varshni;
  double Theta = 0;  // K, Passler's phonon temperature
  double p = 0;      // Passler's exponent
  double Delta = 0;  // Passler's dispersion coefficient
  double me = 0;     // density-of-states mass ratio of the electrons
  double mh = 0;     // density-of-states mass ratio of the holes
  // Instead of me: `valleys` equivalent conduction-band minima of transverse and longitudinal
  // masses mt and ml, me = valleys^(2/3) (mt^2 ml)^(1/3); with mtFollowsGap, mt scales as
  // Eg(0) / Eg(T) (M. A. Green's form for silicon).
  double valleys = 0;
  double mt = 0;
  double ml = 0;
  bool mtFollowsGap = false;
  // Instead of mh: mh = (sum a_k T^k / sum b_k T^k)^(2/3), T in K, with the coefficients a_k
  // and b_k (the form of the fit to the valence band's density of states in M. A. Green's work).
  std::vector<double> mhNumerator, mhDenominator;
  // Instead of mh: a measured intrinsic density ni = niPrefactor T^niExponent exp(-Eg / 2kT)
  // (cm^-3, T in K), from which the valence band's states follow as Nv = ni^2 exp(Eg / kT) / Nc.
  double niPrefactor = 0;
  double niExponent = 0;
  // 1/eV, the conduction band's non-parabolicity alpha in Kane's form E (1 + alpha E) =
  // hbar^2 k^2 / 2m (0: parabolic), which adds states above the band edge.
  double nonparabolicity = 0;
  // Instead of the masses: Nc and Nv at 300 K in cm^-3, scaled as (T / 300 K)^1.5; 0 when the
  // masses give them.
  double Nc300 = 0;
  double Nv300 = 0;
  std::string source;  // where the figures come from
  // The electrons' and the holes' mobilities, where the material gives them, and their source.
  std::optional<CaugheyThomas> electronMobility, holeMobility;
  std::string mobilitySource;
  // For an alloy, its composition x (the fraction of the second end member); otherwise NaN.
  double composition = kNotAnAlloy;
  // Whether the material is one of the programs' own, named by its name alone in outputs; if
  // not, the materials file it was read from ("" for the custom material).
  bool builtIn = false;
  std::string file;
  // Whether its gap at 0 K was given (or fitted) in place of the named material's own: outputs
  // name the material and its Eg0.
  bool gapGiven = false;

  static constexpr double kNotAnAlloy = std::numeric_limits<double>::quiet_NaN();
  bool IsAlloy() const { return !std::isnan(composition); }
  // Whether a mass depends on temperature: valleys, a hole mass of Green's form or a measured
  // intrinsic density (the masses at 300 K then describe the material only in part).
  bool MassesFollowTemperature() const {
    return valleys != 0 || !mhNumerator.empty() || niPrefactor > 0;
  }
};

inline constexpr std::string_view kDefaultMaterialName = "default";
inline constexpr std::string_view kCustomMaterialName = "custom";

// The gap at temperature T, of the material's form. With alpha = 0 it is Eg0 at every T.
double BandGap(const Material& material, double T);

// The density-of-states mass ratios at T, of whichever form the material gives them, with C the
// constants' prefactor of the densities of states (a measured intrinsic density gives Nc Nv).
double ElectronMass(const Material& material, double T);
double HoleMass(const Material& material, double statesPrefactor, double T);

// ln Nc and ln Nv at T, with C the constants' prefactor of the densities of states.
double LogConductionStates(const Material& material, double statesPrefactor, double T);
double LogValenceStates(const Material& material, double statesPrefactor, double T);

// The material of the fixed model: a 1.12 eV gap that does not change, me = 0.33, mh = 0.55.
const Material& DefaultMaterial();
bool IsDefaultMaterial(const Material& material);

// How the windows and the model line name a material: "既定 (Eg 1.12 eV)" for the fixed model's.
std::string MaterialLabel(const Material& material);
