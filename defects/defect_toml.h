#pragma once

#include <string>

#include "defects/defect_system.h"

// A defect system in this program's own form, TOML as the materials files are:
//
//   bandgap = 5.0          # eV
//   temperature = 500      # K
//   nelect = 20
//   volume = 46.10         # Å^3, the cell's
//   dos_file = "nacl_dos.csv"   # or dos = [...] and edos = [...] (eV)
//   source = "..."          # where the figures come from (kept for the reader)
//
//   [[defects]]
//   name = "v_Na"
//   nsites = 1
//   fixed_concentration = 1e17   # optional, cm^-3
//   charge_states = [
//     { charge = 0, energy = 1.0, degeneracy = 1 },
//     { charge = -1, energy = 2.0 },        # degeneracy 1 unless given
//   ]
//
// the same fields as py-sc-fermi's YAML. A fault (a key it does not know, a field missing or of
// the wrong kind, TOML it cannot read) throws EInvalidModel naming the file, the line and the
// field, and gives nothing. `folder`: where dos_file is read from.
DefectSystem ReadDefectToml(const std::string& text, const std::string& name,
                            const std::string& folder);
