#pragma once

#include <ostream>
#include <string_view>

#include "cli/sweep_options.h"

// carrier-sweep --defects FILE: the defect system of FILE solved for its self-consistent Fermi
// level at the file's temperature, or at each of --temperatures or --temperature-list, printed in
// the format asked (outputs/defect_report.h). Returns 0, or 1 for a file that cannot be read or
// a system with no neutral level (the reason on `err`, nothing on `out`).
int RunDefectsCommand(const SweepOptions& options, std::string_view separator, std::ostream& out,
                      std::ostream& err);
