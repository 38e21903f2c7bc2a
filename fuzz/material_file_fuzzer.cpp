// Any materials file either is refused with an error that names its line and field, or gives
// materials and alloys; each of them, and each alloy at its ends and midway, is refused by the
// model's checks or gives finite, neutral rows from 4 K to 1000 K under Fermi-Dirac statistics.
//
// Input: the text of a materials file (TOML). At most 8 materials of a file are run, so that
// each input stays fast.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/exceptions.h"
#include "carrier/carrier_model.h"
#include "carrier/gsl_error_handler.h"
#include "carrier/material_catalog.h"
#include "carrier/material_file.h"
#include "carrier/model_sweep.h"
#include "fuzz/model_row_check.h"

namespace {

constexpr std::size_t kMostFuzzedMaterials = 8;
constexpr std::size_t kTemperatures = 12;

// The file's materials, then its alloys at x = 0, midway and at their largest x, in a catalogue
// of the programs' own materials and the file's.
std::vector<Material> MaterialsOf(const MaterialFile& file) {
  MaterialCatalog catalog = BuiltInMaterials();
  catalog.materials.insert(catalog.materials.end(), file.materials.begin(), file.materials.end());
  std::vector<Material> materials = file.materials;
  for (const Alloy& alloy : file.alloys) {
    for (double x : {0.0, alloy.xMax / 2, alloy.xMax}) {
      try {
        materials.push_back(AlloyAt(catalog, alloy, x));
      } catch (const Exception&) {
        // An alloy the catalogue cannot form is refused with its message.
      }
    }
  }
  return materials;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool gslWithoutAbort = (UseGslWithoutAbort(), true);
  (void)gslWithoutAbort;
  MaterialFile file;
  try {
    file =
        ReadMaterialFile(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.toml");
  } catch (const Exception&) {
    return 0;  // a refused file: an error with its message is the right answer
  }
  std::vector<Material> materials = MaterialsOf(file);
  if (materials.size() > kMostFuzzedMaterials) materials.resize(kMostFuzzedMaterials);
  for (const Material& material : materials) {
    CarrierModel model;
    model.material = material;
    model.constants = DefaultConstantsOf(material);
    model.statistics = Statistics::FermiDirac;
    model.donors = {{45, 1e16, 2}};
    model.acceptors = {{45, 1e10, 4}};
    model.grid = SpacedGrid(GridKind::Logarithmic, 4, 1000, kTemperatures);
    try {
      ValidateModel(model);
      std::size_t rows = 0;
      RunGeneralModelSweep(model, [&rows](const ModelRow& row) {
        CheckModelRow(row);
        ++rows;
      });
      if (rows != kTemperatures) std::abort();
    } catch (const Exception&) {
      // A material the model refuses, with its message.
    }
  }
  return 0;
}
