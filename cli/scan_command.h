#pragma once

#include <ostream>
#include <string_view>

#include "carrier/model_parameter.h"
#include "cli/sweep_options.h"

// carrier-sweep --scan NAME=KIND:FROM:TO:COUNT [--temperature T]: the model at one temperature
// for each value of one input, the scanned value first:
//   table: NAME[unit], EF[eV], n[cm-3], p[cm-3], tab-separated, with the table's patterns;
//   csv:   NAME_unit (ND1_cm3, dED1_meV), then the columns of the temperature sweep;
//   json:  {"scan": {...}, "model": {...}, "rows": [{NAME: value, ...}, ...]}.
// Returns 0, 1 for a bad value or a value where the model cannot be solved, 2 for a scan
// that cannot be read (a COUNT below 2, a log scan through 0) or an input the model does not have.
int RunScanCommand(const SweepOptions& options, std::string_view separator, std::ostream& out,
                   std::ostream& err);
