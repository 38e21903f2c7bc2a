#pragma once

#include <ostream>
#include <string_view>

#include "cli/sweep_options.h"

// carrier-sweep --resistivity RHO --dopant D: silicon's dopant density [cm^-3] of resistivity
// RHO [ohm cm]; --resistivity-of N --dopant D: the resistivity of density N. A line naming the
// conversion and what was given, then the number as the last line (shortest text, the separator
// in force). Returns 0, or 1 with the reason on `err` (a value outside the conversion's range, a
// dopant it does not hold, a number that cannot be read) and nothing on `out`.
int RunResistivityCommand(const SweepOptions& options, std::string_view separator,
                          std::ostream& out, std::ostream& err);
