#pragma once

#include <string_view>

// The text of the programs' own materials file (data/materials.toml), built in at compile time
// so that the presets never depend on where the programs are installed.
extern const std::string_view kBuiltInMaterialsText;
