#pragma once

#include <string>

struct Alloy;
struct Material;
struct MaterialCatalog;

// One material's block (its figures, then its source and, for the user's, its file), and one
// alloy's, as the list prints them; the window's model dialog shows them as tooltips.
std::string MaterialEntryText(const Material& material);
std::string AlloyEntryText(const Alloy& alloy);

// carrier-sweep --list-materials: every material and alloy of the catalogue, a block each, in the
// language in force: its name, the gap's figures, the masses (or Nc and Nv at 300 K as given), Nc
// and Nv at 300 K with the material's own constants, the sources of its figures and, for a
// material of the user's, its file.
std::string MaterialListText(const MaterialCatalog& catalog);
