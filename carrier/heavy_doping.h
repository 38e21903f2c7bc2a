#pragma once

#include <optional>
#include <string_view>

#include "transport/dopant.h"

// Silicon at high doping: the dopant levels that move into the band and merge with it, and the
// band gap that narrows.

// Altermatt, Schenk, Geilenkeuser and Heiser, J. Appl. Phys. 100, 113715 (2006), Table 1: the
// ionization energy E0 / (1 + (N / N_ref)^c) [meV] of a dopant of density N [cm^-3], and the share
// b = 1 / (1 + (N / N_b)^d) of its states that stay localized at that level; the other 1 - b have
// merged with the band and are ionized at any Fermi level. Phosphorus 45.5 meV, 3e18, 2, 6e18,
// 2.3; arsenic 53.7, 4e18, 1.5, 1.4e19, 3; boron 44.39, 1.7e18, 1.4, 6e18, 2.4.
struct AltermattLevel {
  double energy;     // meV below the conduction band (donors) or above the valence band
  double localized;  // b
};
AltermattLevel AltermattLevelOf(Dopant dopant, double N);

// The narrowing of the gap [eV] at a total dopant density N [cm^-3]:
//   slotboom   Slotboom and de Graaff, Solid-State Electron. 19, 857 (1976):
//              6.92 meV (ln(N / 1.3e17) + sqrt(ln^2(N / 1.3e17) + 0.5));
//   del-alamo  del Alamo, Swirhun and Swanson (1985): 18.7 meV ln(N / 7e17), 0 below 7e17.
enum class GapNarrowing { None, Slotboom, DelAlamo };
std::string_view GapNarrowingName(GapNarrowing narrowing);  // "none", "slotboom", "del-alamo"
std::optional<GapNarrowing> FindGapNarrowing(std::string_view name);
std::string_view GapNarrowingNames();  // "none|slotboom|del-alamo"
double GapNarrowingAt(GapNarrowing narrowing, double N);
