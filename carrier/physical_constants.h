#pragma once

#include <optional>
#include <string_view>

// The constants the general model forms kT and the effective densities of states from.
//   fixed:  k = 1.38e-23 J/K over e = 1.602e-19 C, and C = 4.82e15 cm^-3 K^-1.5, as the fixed
//           model has always had them;
//   codata: the 2022 CODATA recommended values, k_B = 1.380649e-23 J/K, e = 1.602176634e-19 C,
//           h = 6.62607015e-34 J s (all three exact) and m_e = 9.1093837139e-31 kg, with
//           C = 2 (2 pi m_e k_B / h^2)^(3/2) in cm^-3 K^-3/2.
enum class ConstantSet { Fixed, Codata };

struct PhysicalConstants {
  double boltzmann;         // eV/K
  double statesPrefactor;   // cm^-3 K^-1.5: Nc = C (me)^1.5 T^1.5
  double elementaryCharge;  // C (1.602e-19 in the fixed set)
};

const PhysicalConstants& ConstantsOf(ConstantSet set);

std::string_view ConstantSetName(ConstantSet set);  // "fixed", "codata"
std::optional<ConstantSet> FindConstantSet(std::string_view name);
