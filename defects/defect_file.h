#pragma once

#include <string>

#include "defects/defect_system.h"

// A defect system from this program's own TOML (a file named *.toml, see defects/defect_toml.h),
// py-sc-fermi's YAML input (a file whose first field is a key), or SC-FERMI's input (see
// ReadScFermiInput).
//
// py-sc-fermi's YAML input as it is: bandgap, temperature, nelect, volume
// [Å^3], spin_pol, the density of states as dos and edos lists (for spin_pol, dos may hold one
// list a spin) or, this program's own key, dos_file (a path from the file's folder, read by
// ReadDensityOfStates), and defect_species, each with name, nsites, an optional
// fixed_concentration [cm^-3] and charge_states (each charge, energy, degeneracy, or a
// fixed_concentration). A file that cannot be read, or a field missing or of the wrong kind,
// throws EInvalidModel naming the file, the line and the field, and gives nothing.
DefectSystem ReadDefectFile(const std::string& path);
DefectSystem ReadDefectYaml(const std::string& text, const std::string& name,
                            const std::string& folder);

// A defect system from SC-FERMI's input as it is: input_fermi.dat (lines after "#" comments: 1
// or 2 for spin, the electrons, the gap, the temperature, the number of species, then for each
// "NAME STATES SITES" and a line "q E g" for each state; then optionally the frozen species, a
// count and "NAME CONCENTRATION" lines, and the frozen charge states, a count and "NAME q
// CONCENTRATION" lines, a state of a species not named before making a species of its own with
// one site), with totdos.dat and unitcell.dat (a scale, then the three lattice vectors [Å]).
// ReadDefectFile reads it when the file is not YAML, the other two from the same folder.
DefectSystem ReadScFermiInput(const std::string& input, const std::string& dos,
                              const std::string& unitcell, const std::string& name);

// A density of states file: two rows of numbers separated by commas (the energies, then the
// states, as py-sc-fermi's tutorial writes them), or lines of an energy and the states of one or
// two spins (SC-FERMI's totdos.dat; "#" begins a comment), summed over the spins by size.
DensityOfStates ReadDensityOfStates(const std::string& text, const std::string& name);
