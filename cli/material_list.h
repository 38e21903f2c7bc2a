#pragma once

#include <string>

// carrier-sweep --list-materials: every material the model knows, a block each, in the language
// in force: its name, the gap's Varshni figures, the masses (or Nc and Nv at 300 K as given), Nc
// and Nv at 300 K with the material's own constants, and the sources of its figures.
std::string MaterialListText();
