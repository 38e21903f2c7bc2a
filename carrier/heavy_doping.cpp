/*
 * Evaluates closed-form fits for dopant levels and gap narrowing at high doping, and maps the
 * narrowing models to and from their names. Each function depends on its arguments and the
 * constants here alone.
 */
#include "carrier/heavy_doping.h"

#include <cmath>

#include "base/name_table.h"

namespace {

struct AltermattSet {
  double e0, nRef, c, nB, d;
};
constexpr AltermattSet kAltermattPhosphorus{45.5, 3e18, 2, 6e18, 2.3};
constexpr AltermattSet kAltermattArsenic{53.7, 4e18, 1.5, 1.4e19, 3};
constexpr AltermattSet kAltermattBoron{44.39, 1.7e18, 1.4, 6e18, 2.4};

constexpr NameTable<GapNarrowing, 3> kNarrowingNames{{
    {GapNarrowing::None, "none"},
    {GapNarrowing::Slotboom, "slotboom"},
    {GapNarrowing::DelAlamo, "del-alamo"},
}};

// x + sqrt(x^2 + c) without the loss of x + |x| for large negative x.
double RisingRoot(double x, double c) {
  const double root = std::sqrt(x * x + c);
  // Both forms are equal because root^2 - x^2 = c; the second adds two positive numbers when x is
  // negative.
  return x >= 0 ? x + root : c / (root - x);
}

}  // namespace

AltermattLevel AltermattLevelOf(Dopant dopant, double N) {
  const AltermattSet& s = dopant == Dopant::Boron     ? kAltermattBoron
                          : dopant == Dopant::Arsenic ? kAltermattArsenic
                                                      : kAltermattPhosphorus;
  // At N = nRef the energy is halved: phosphorus at 3e18 gives 22.75 meV, with about 0.83 of its
  // states localized.
  return {s.e0 / (1 + std::pow(N / s.nRef, s.c)), 1 / (1 + std::pow(N / s.nB, s.d))};
}

std::string_view GapNarrowingName(GapNarrowing narrowing) {
  return NameIn(kNarrowingNames, narrowing);
}

std::optional<GapNarrowing> FindGapNarrowing(std::string_view name) {
  return FindIn(kNarrowingNames, name);
}

std::string_view GapNarrowingNames() { return "none|slotboom|del-alamo"; }

double GapNarrowingAt(GapNarrowing narrowing, double N) {
  // Written as !(N > 0) so that NaN also returns 0 and no logarithm sees zero or a negative
  // density.
  if (narrowing == GapNarrowing::None || !(N > 0)) return 0;
  if (narrowing == GapNarrowing::Slotboom) return 6.92e-3 * RisingRoot(std::log(N / 1.3e17), 0.5);
  return N > 7e17 ? 18.7e-3 * std::log(N / 7e17) : 0.0;
}
