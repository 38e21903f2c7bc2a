/*
 * Serves two sets of constants, each built once on the first call and then shared by reference, so
 * later callers pay nothing and may keep the reference. The names accepted by the lookup are the
 * ones the naming function returns, matched exactly and in lower case.
 */
#include "carrier/physical_constants.h"

#include <cmath>
#include <numbers>

#include "carrier/sweep_types.h"

namespace {

namespace codata2022 {
constexpr double kBoltzmann = 1.380649e-23;            // J/K, exact
constexpr double kElementaryCharge = 1.602176634e-19;  // C, exact
constexpr double kPlanck = 6.62607015e-34;             // J s, exact
constexpr double kElectronMass = 9.1093837139e-31;     // kg
}  // namespace codata2022

PhysicalConstants Codata() {
  using namespace codata2022;
  const double perCubicMetre =
      2 * std::pow(2 * std::numbers::pi * kElectronMass * kBoltzmann / (kPlanck * kPlanck), 1.5);
  // Joules per kelvin over coulombs gives eV/K, and 1e-6 turns states per cubic metre into states
  // per cubic centimetre.
  return {kBoltzmann / kElementaryCharge, perCubicMetre * 1e-6, kElementaryCharge};
}

}  // namespace

const PhysicalConstants& ConstantsOf(ConstantSet set) {
  static const PhysicalConstants fixed{fermi_level::kBoltzmann, fermi_level::kStatesPrefactor,
                                       1.602e-19};
  static const PhysicalConstants codata = Codata();
  return set == ConstantSet::Fixed ? fixed : codata;
}

std::string_view ConstantSetName(ConstantSet set) {
  return set == ConstantSet::Fixed ? "fixed" : "codata";
}

std::optional<ConstantSet> FindConstantSet(std::string_view name) {
  if (name == "fixed") return ConstantSet::Fixed;
  if (name == "codata") return ConstantSet::Codata;
  return std::nullopt;
}
