#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "carrier/material.h"
#include "carrier/material_file.h"

// Every material a model may name: "default" first, then the programs' own (read from the
// materials file built into them), then the user's, a later one replacing an earlier one of the
// same name.
struct MaterialCatalog {
  std::vector<Material> materials;
  std::vector<Alloy> alloys;
  // The files of the user's folder that were not loaded, each message naming line and field.
  std::vector<std::string> skipped;
  // The programs' own materials and alloys that a file of the user's folder replaced, a message
  // each, naming the file and the alloys built on the material.
  std::vector<std::string> replacedPresets;
  // Both of the above, the lines a run that reads the catalogue tells its user.
  std::vector<std::string> Notices() const;
};

// "default" and the programs' own materials, read once.
const MaterialCatalog& BuiltInMaterials();

// Where the user's own materials files live: $XDG_CONFIG_HOME/carrier/materials, or
// ~/.config/carrier/materials without it; "" when neither is set.
std::string UserMaterialsFolder();

// The programs' own materials, then every *.toml file of the user's folder in the order of their
// names (a faulty one skipped and named in `skipped`, one that replaces a preset named in
// `replacedPresets`), then `files` in order. A fault in one of
// `files` throws EInvalidModel (naming file, line and field) or EInOutError.
MaterialCatalog LoadMaterialCatalog(const std::vector<std::string>& files);

// The material or alloy of that name in the catalogue, or nullptr.
const Material* FindMaterial(const MaterialCatalog& catalog, std::string_view name);
const Alloy* FindAlloy(const MaterialCatalog& catalog, std::string_view name);
// Not on a catalogue about to go: the pointer would outlive it.
const Material* FindMaterial(MaterialCatalog&& catalog, std::string_view name) = delete;
const Alloy* FindAlloy(MaterialCatalog&& catalog, std::string_view name) = delete;

// The alloy at composition x (0 <= x <= 1): at x = 0 its first end member's figures, at x = 1
// its second's (or, with x1Bands, the figures it enters with). Throws EInvalidModel for an x
// outside, an unknown end member or end members whose figures cannot be interpolated (masses
// against densities of states, or forms of their own that differ: a Pässler gap, valleys, masses
// that follow temperature, a measured intrinsic density).
Material AlloyAt(const MaterialCatalog& catalog, const Alloy& alloy, double x);

// The same in the programs' own materials (BuiltInMaterials()).
const Material* FindMaterial(std::string_view name);
std::span<const Material> Materials();

// The names of the catalogue's materials and alloys, "default, Si, ...", for messages and usage.
std::string MaterialNames(const MaterialCatalog& catalog);
