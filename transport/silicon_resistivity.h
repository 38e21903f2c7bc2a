#pragma once

#include "transport/dopant.h"

// Silicon's resistivity and dopant density at 23 °C, converted as ASTM F723 does from the data
// of Thurber, Mattis, Liu and Filliben (NBS Special Publication 400-64, 1981), for boron and
// phosphorus. The two directions are fits of their own and not exact inverses: a round trip
// comes back within the standard's self-consistency (3 % for boron, 4.5 % for phosphorus).

// The range each conversion holds in, both ways: the standard's self-consistent range.
struct ConversionRange {
  double lowestResistivity, highestResistivity;  // ohm cm
  double lowestDensity, highestDensity;          // cm^-3
};
// Boron 1e-4 to 1e4 ohm cm (1e12 to 1e21 cm^-3); phosphorus 2e-4 to 4e3 ohm cm (1e12 to
// 5e20 cm^-3). Throws EInvalidModel for another dopant.
ConversionRange SiliconConversionRange(Dopant dopant);

// The resistivity [ohm cm] of silicon of dopant density N [cm^-3], and the dopant density of
// resistivity rho. A value outside the range (or not finite) throws EInvalidModel naming it and
// the range; so does a dopant other than boron and phosphorus.
double SiliconResistivity(double N, Dopant dopant);
double SiliconDopantDensity(double rho, Dopant dopant);
