#pragma once

#include <string>

#include "defects/defect_system.h"

// A defect system from py-sc-fermi's YAML input as it is: bandgap, temperature, nelect, volume
// [Å^3], spin_pol, the density of states as dos and edos lists (for spin_pol, dos may hold one
// list a spin) or, this program's own key, dos_file (a path from the file's folder, read by
// ReadDensityOfStates), and defect_species, each with name, nsites, an optional
// fixed_concentration [cm^-3] and charge_states (each charge, energy, degeneracy, or a
// fixed_concentration). A file that cannot be read, or a field missing or of the wrong kind,
// throws EInvalidModel naming the file, the line and the field, and gives nothing.
DefectSystem ReadDefectFile(const std::string& path);
DefectSystem ReadDefectYaml(const std::string& text, const std::string& name,
                            const std::string& folder);

// A density of states file: two rows of numbers separated by commas (the energies, then the
// states, as py-sc-fermi's tutorial writes them), or lines of an energy and the states of one or
// two spins (SC-FERMI's totdos.dat; "#" begins a comment), summed over the spins by size.
DensityOfStates ReadDensityOfStates(const std::string& text, const std::string& name);
