#pragma once

#include <ostream>
#include <string_view>

#include "cli/sweep_options.h"

// carrier-sweep --data FILE without --fit-params: Hall data analysed point by point (R_H, sigma,
// rho, n_H, mu_H with their errors), the conduction type and the gap from the intrinsic
// conductivity (from --intrinsic-from T up, else above the lowest sigma T^-3/2), in the format
// asked (outputs/hall_report.h). Returns 0, or 1 with the reason on `err` and nothing on `out`.
int RunHallAnalysisCommand(const SweepOptions& options, std::string_view separator,
                           std::ostream& out, std::ostream& err);
