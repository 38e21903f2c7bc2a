/*
 * Derives a material's band gap, effective masses and logarithmic densities of states at a
 * temperature from whichever parameters it carries. The quantities build on one another: the gap
 * can scale the electron mass, that mass can set the conduction states, and these enter the
 * valence states when a measured intrinsic density is given. A change to the gap can therefore
 * reach both bands. Zero or empty fields select the simpler alternative at each stage.
 */
#include "carrier/material.h"

#include <cmath>
#include <numbers>

#include "carrier/carrier_messages.h"
#include "carrier/sweep_types.h"
#include "number_texts/number_format.h"

namespace {

constexpr double kReferenceTemperature = 300;  // K, of Nc300 and Nv300

Material MakeDefaultMaterial() {
  Material material;
  material.name = std::string(kDefaultMaterialName);
  material.Eg0 = fermi_level::kGap;
  material.me = fermi_level::kElectronMassRatio;
  material.mh = fermi_level::kHoleMassRatio;
  material.source = "the fixed model: a 1.12 eV gap that does not change with temperature";
  material.builtIn = true;
  return material;
}

// Horner's rule with the constant term first: {1, 2, 3} at T = 2 goes 3, 8, 17. An empty list
// gives 0.
double Polynomial(const std::vector<double>& coefficients, double T) {
  double sum = 0;
  for (auto k = coefficients.rbegin(); k != coefficients.rend(); ++k) sum = sum * T + *k;
  return sum;
}

double LogStates(double mass, double statesAt300, double statesPrefactor, double T) {
  // A density given at 300 K takes precedence over the mass and scales as T^1.5, so 1200 K
  // multiplies it by 8.
  if (statesAt300 > 0) return std::log(statesAt300) + 1.5 * std::log(T / kReferenceTemperature);
  return std::log(statesPrefactor * std::pow(mass, fermi_level::kPowerOfStates) *
                  std::pow(T, fermi_level::kPowerOfStates));
}

double PasslerDispersionShift(const Material& material, double T) {
  // The shift vanishes at absolute zero, and returning here avoids dividing by T below.
  if (!(T > 0)) return 0;
  const double delta2 = material.Delta * material.Delta;
  const double chi = 2 * T / material.Theta, chi2 = chi * chi;
  // R - 1, so that R^(1/6) - 1 keeps its digits at low temperature
  const double rootLessOne = chi2 * (std::numbers::pi * std::numbers::pi / (3 * (1 + delta2)) +
                                     chi * ((3 * delta2 - 1) / 4 + chi * (8.0 / 3 + chi2)));
  // expm1(log1p(y) / 6) is (1 + y)^(1/6) - 1 without subtracting two nearly equal numbers when y
  // is tiny.
  return material.alpha * material.Theta *
         ((1 - 3 * delta2) / std::expm1(material.Theta / T) +
          1.5 * delta2 * std::expm1(std::log1p(rootLessOne) / 6));
}

// The holes' mass, constant or following temperature (not of a measured intrinsic density).
double GivenHoleMass(const Material& material, double T) {
  // The polynomial ratio stands for the mass to the power 3/2, hence the exponent 2/3. A numerator
  // needs a denominator as well, since an empty one evaluates to 0.
  if (material.mhNumerator.empty()) return material.mh;
  return std::pow(Polynomial(material.mhNumerator, T) / Polynomial(material.mhDenominator, T),
                  2.0 / 3);
}

}  // namespace

double BandGap(const Material& material, double T) {
  // A constant gap returns before beta, Theta or p is read, so such a material need not set them.
  if (material.alpha == 0.0) return material.Eg0;
  if (material.gapForm == GapForm::Varshni) {
    return material.Eg0 - material.alpha * T * T / (T + material.beta);
  }
  if (material.gapForm == GapForm::Passler) {
    const double p = material.p;
    // With p = 2 and T = Theta / 2 the bracket is sqrt(2) - 1, so the gap falls by about 0.207
    // alpha Theta.
    return material.Eg0 - 0.5 * material.alpha * material.Theta *
                              (std::pow(1 + std::pow(2 * T / material.Theta, p), 1 / p) - 1);
  }
  return material.Eg0 - PasslerDispersionShift(material, T);
}

double ElectronMass(const Material& material, double T) {
  if (material.valleys == 0) return material.me;
  // The transverse mass grows as the gap narrows, in proportion to Eg(0) / Eg(T).
  const double mt = material.mtFollowsGap
                        ? material.mt * BandGap(material, 0) / BandGap(material, T)
                        : material.mt;
  // Combines the valleys into one density-of-states mass: 6 valleys with mt = 0.19 and ml = 0.98
  // give about 1.08.
  return std::pow(material.valleys, 2.0 / 3) * std::cbrt(mt * mt * material.ml);
}

double LogConductionStates(const Material& material, double statesPrefactor, double T) {
  return LogStates(ElectronMass(material, T), material.Nc300, statesPrefactor, T);
}

namespace {

// ln Nv = 2 ln ni - ln Nc + Eg / kT with ni = A T^b exp(-Eg / 2kT): 2 ln(A T^b) - ln Nc.
double LogStatesOfIntrinsicLaw(const Material& material, double statesPrefactor, double T) {
  const double logIntrinsic = std::log(material.niPrefactor) + material.niExponent * std::log(T);
  return 2 * logIntrinsic - LogConductionStates(material, statesPrefactor, T);
}

}  // namespace

double LogValenceStates(const Material& material, double statesPrefactor, double T) {
  // The intrinsic law overrides both the hole mass and Nv300. Nc Nv then equals (A T^b)^2 whatever
  // the electron mass, because a change in Nc is offset in Nv.
  if (material.niPrefactor > 0) return LogStatesOfIntrinsicLaw(material, statesPrefactor, T);
  return LogStates(GivenHoleMass(material, T), material.Nv300, statesPrefactor, T);
}

double HoleMass(const Material& material, double statesPrefactor, double T) {
  // Without an intrinsic law the given mass is returned even if Nv300 sets the valence states.
  if (material.niPrefactor == 0) return GivenHoleMass(material, T);
  const double logStates = LogStatesOfIntrinsicLaw(material, statesPrefactor, T);
  // LogStates solved for the mass
  constexpr double kPower = fermi_level::kPowerOfStates;
  return std::exp((logStates - std::log(statesPrefactor * std::pow(T, kPower))) / kPower);
}

const Material& DefaultMaterial() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const Material material = MakeDefaultMaterial();
  return material;
}

bool IsDefaultMaterial(const Material& material) {
  const Material& fixed = DefaultMaterial();
  // Comparisons are exact, so a slight edit to a compared field makes the material a different
  // one; `source` and `builtIn` do not count.
  return material.name == fixed.name && material.Eg0 == fixed.Eg0 &&
         material.alpha == fixed.alpha && material.me == fixed.me && material.mh == fixed.mh &&
         material.Nc300 == 0 && material.Nv300 == 0 && material.valleys == 0 &&
         material.mhNumerator.empty() && material.niPrefactor == 0 &&
         material.nonparabolicity == 0 && !material.IsAlloy();
}

std::string MaterialLabel(const Material& material) {
  if (IsDefaultMaterial(material)) return Say(kDefaultMaterialLabel, {ShortestText(material.Eg0)});
  if (material.IsAlloy()) return material.name + " x=" + ShortestText(material.composition);
  return material.name;
}
