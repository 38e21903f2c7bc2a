#pragma once

// A sample's resistivity from what a lab measures, in ohm m for lengths in m.

// Van der Pauw's: the root rho of exp(-pi R1 d / rho) + exp(-pi R2 d / rho) = 1 for the two
// four-point resistances R1, R2 [ohm] of a sample of thickness d, solved (to the last bits), not
// approximated; pi d R / ln 2 where R1 = R2 = R. NaN unless R1, R2 and d are positive and finite.
double VanDerPauwResistivity(double r1, double r2, double thickness);

// A bar's: rho = V w t / (I L) for the voltage V [V] over the length L between its contacts at
// the current I [A], its width w and thickness t.
double BarResistivity(double voltage, double current, double length, double width,
                      double thickness);
