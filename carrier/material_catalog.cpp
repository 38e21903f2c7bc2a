#include "carrier/material_catalog.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unordered_set>

#include "base/exceptions.h"
#include "carrier/carrier_messages.h"
#include "carrier/built_in_materials.h"
#include "number_texts/number_format.h"
#include "number_texts/regular_file.h"

namespace {

// A materials file is a few kilobytes; this leaves room for a large collection.
constexpr std::size_t kMostMaterialFileBytes = 4 * 1024 * 1024;

// The alloys of the catalogue with `name` as an end member, "SiGe, ...".
std::string AlloysBuiltOn(const MaterialCatalog& catalog, const std::string& name) {
  std::string alloys;
  for (const Alloy& alloy : catalog.alloys) {
    if (alloy.x0 == name || alloy.x1 == name || alloy.x1Bands == name) {
      alloys += (alloys.empty() ? "" : ", ") + alloy.name;
    }
  }
  return alloys;
}

// Adds a file's materials and alloys, each replacing the catalogue's one of its name; a file
// names each at most once. With `fileName`, each preset replaced is named in `replacedPresets`.
// In one pass over the catalogue, so that a file of many entries reads in time linear in its size.
void Add(MaterialCatalog& catalog, MaterialFile file, const std::string* fileName = nullptr) {
  std::unordered_set<std::string> names;
  for (const Material& material : file.materials) names.insert(material.name);
  for (const Alloy& alloy : file.alloys) names.insert(alloy.name);
  if (fileName != nullptr) {
    for (const Material& material : catalog.materials) {
      if (material.builtIn && names.contains(material.name)) {
        const std::string alloys = AlloysBuiltOn(catalog, material.name);
        catalog.replacedPresets.push_back(
            alloys.empty()
                ? Say(kMaterialFileReplacesPreset, {*fileName, material.name})
                : Say(kMaterialFileReplacesPresetOfAlloys, {*fileName, material.name, alloys}));
      }
    }
    for (const Alloy& alloy : catalog.alloys) {
      if (alloy.builtIn && names.contains(alloy.name)) {
        catalog.replacedPresets.push_back(
            Say(kMaterialFileReplacesPreset, {*fileName, alloy.name}));
      }
    }
  }
  const auto named = [&names](const auto& kept) { return names.contains(kept.name); };
  std::erase_if(catalog.materials, named);
  std::erase_if(catalog.alloys, named);
  for (Material& material : file.materials) catalog.materials.push_back(std::move(material));
  for (Alloy& alloy : file.alloys) catalog.alloys.push_back(std::move(alloy));
}

MaterialCatalog ReadBuiltInMaterials() {
  MaterialCatalog catalog;
  catalog.materials.push_back(DefaultMaterial());
  MaterialFile file = ReadMaterialFile(kBuiltInMaterialsText, "materials.toml");
  for (Material& material : file.materials) {
    material.builtIn = true;
    material.file.clear();
  }
  for (Alloy& alloy : file.alloys) alloy.builtIn = true;
  Add(catalog, std::move(file));
  return catalog;
}

double Interpolated(const Alloy& alloy, const char* figure, double at0, double at1, double x) {
  const auto bowing = alloy.bowing.find(figure);
  const double bow = bowing == alloy.bowing.end() ? 0.0 : bowing->second;
  // Exact at the ends: (1 - x) a + x b rounds to a at x = 0 and to b at x = 1.
  return (1 - x) * at0 + x * at1 - bow * x * (1 - x);
}

// Whether the end members' figures can be interpolated: the same kind of densities of states
// (masses or Nc, Nv at 300 K), and where a figure has a form of its own (Pässler's gap, valleys,
// a hole mass that follows temperature, a measured intrinsic density) the same form with the same
// figures in both, which the alloy then keeps.
bool Interpolable(const Material& a, const Material& b) {
  const bool sameGap =
      a.gapForm == b.gapForm &&
      (a.gapForm == GapForm::Varshni || (a.Theta == b.Theta && a.p == b.p && a.Delta == b.Delta));
  const bool sameValleys =
      a.valleys == b.valleys && a.mt == b.mt && a.ml == b.ml && a.mtFollowsGap == b.mtFollowsGap;
  const bool sameHoleForm = a.mhNumerator == b.mhNumerator && a.mhDenominator == b.mhDenominator &&
                            a.niPrefactor == b.niPrefactor && a.niExponent == b.niExponent;
  return sameGap && sameValleys && sameHoleForm && (a.Nc300 > 0) == (b.Nc300 > 0);
}

// The figures of a's forms that the alloy keeps as they are (Interpolable: b has the same).
void KeepForms(Material& alloy, const Material& a) {
  alloy.gapForm = a.gapForm;
  alloy.Theta = a.Theta;
  alloy.p = a.p;
  alloy.Delta = a.Delta;
  alloy.valleys = a.valleys;
  alloy.mt = a.mt;
  alloy.ml = a.ml;
  alloy.mtFollowsGap = a.mtFollowsGap;
  alloy.mhNumerator = a.mhNumerator;
  alloy.mhDenominator = a.mhDenominator;
  alloy.niPrefactor = a.niPrefactor;
  alloy.niExponent = a.niExponent;
}

// The x = 1 member with the figures the alloy gives it in place of its own: masses given replace
// a density of states given (and valleys), a density of states given replaces masses.
Material AsAlloyMember(Material member, const std::map<std::string, double>& figures) {
  const auto has = [&figures](const char* name) { return figures.contains(name); };
  if (has("me") || has("mh")) {
    member.Nc300 = member.Nv300 = 0;
    member.valleys = 0;
    member.mhNumerator.clear();
    member.mhDenominator.clear();
    member.niPrefactor = member.niExponent = 0;
  }
  if (has("Nc300") || has("Nv300")) member.me = member.mh = 0;
  for (const auto& [name, value] : figures) {
    double* figure = name == "Eg0"               ? &member.Eg0
                     : name == "alpha"           ? &member.alpha
                     : name == "beta"            ? &member.beta
                     : name == "me"              ? &member.me
                     : name == "mh"              ? &member.mh
                     : name == "Nc300"           ? &member.Nc300
                     : name == "Nv300"           ? &member.Nv300
                     : name == "nonparabolicity" ? &member.nonparabolicity
                                                 : nullptr;
    if (figure != nullptr) *figure = value;
  }
  return member;
}

}  // namespace

const MaterialCatalog& BuiltInMaterials() {
  static const MaterialCatalog catalog = ReadBuiltInMaterials();
  return catalog;
}

std::string UserMaterialsFolder() {
  const char* configuration = std::getenv("XDG_CONFIG_HOME");
  if (configuration != nullptr && *configuration == '/') {
    return std::string(configuration) + "/carrier/materials";
  }
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return std::string(home) + "/.config/carrier/materials";
  return {};
}

MaterialCatalog LoadMaterialCatalog(const std::vector<std::string>& files) {
  MaterialCatalog catalog = BuiltInMaterials();
  const std::string folder = UserMaterialsFolder();
  std::error_code error;
  if (!folder.empty() && std::filesystem::is_directory(folder, error)) {
    std::vector<std::string> found;
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
      if (item.path().extension() == ".toml") found.push_back(item.path().string());
    }
    std::sort(found.begin(), found.end());
    for (const std::string& path : found) {
      try {
        Add(catalog, ReadMaterialFile(ReadTextFile(path, kMostMaterialFileBytes), path), &path);
      } catch (const Exception& fault) {
        catalog.skipped.push_back(Say(kMaterialFileSkipped, {fault.what()}));
      }
    }
  }
  for (const std::string& path : files) {
    Add(catalog, ReadMaterialFile(ReadTextFile(path, kMostMaterialFileBytes), InputName(path)));
  }
  return catalog;
}

std::vector<std::string> MaterialCatalog::Notices() const {
  std::vector<std::string> notices = skipped;
  notices.insert(notices.end(), replacedPresets.begin(), replacedPresets.end());
  return notices;
}

const Material* FindMaterial(const MaterialCatalog& catalog, std::string_view name) {
  for (const Material& material : catalog.materials) {
    if (material.name == name) return &material;
  }
  return nullptr;
}

const Alloy* FindAlloy(const MaterialCatalog& catalog, std::string_view name) {
  for (const Alloy& alloy : catalog.alloys) {
    if (alloy.name == name) return &alloy;
  }
  return nullptr;
}

Material AlloyAt(const MaterialCatalog& catalog, const Alloy& alloy, double x) {
  if (!(x >= 0 && x <= alloy.xMax)) {
    throw EInvalidModel(Say(kAlloyComposition, {ShortestText(x), ShortestText(alloy.xMax)}));
  }
  const std::string& x1Bands = alloy.x1Bands.empty() ? alloy.x1 : alloy.x1Bands;
  const Material* a = FindMaterial(catalog, alloy.x0);
  const Material* named = FindMaterial(catalog, x1Bands);
  for (const auto& [member, name] : {std::pair{a, &alloy.x0}, std::pair{named, &x1Bands}}) {
    if (member == nullptr) throw EInvalidModel(Say(kAlloyMemberUnknown, {alloy.name, *name}));
  }
  const Material x1 = AsAlloyMember(*named, alloy.x1Figures);
  const Material* b = &x1;
  if (!Interpolable(*a, *b)) {
    throw EInvalidModel(Say(kAlloyMemberForms, {alloy.name, alloy.x0, alloy.x1}));
  }
  Material material;
  material.name = alloy.name;
  material.source = alloy.source;
  material.composition = x;
  material.builtIn = a->builtIn && b->builtIn;
  KeepForms(material, *a);
  material.Eg0 = Interpolated(alloy, "Eg0", a->Eg0, b->Eg0, x);
  material.alpha = Interpolated(alloy, "alpha", a->alpha, b->alpha, x);
  material.beta = Interpolated(alloy, "beta", a->beta, b->beta, x);
  material.nonparabolicity =
      Interpolated(alloy, "nonparabolicity", a->nonparabolicity, b->nonparabolicity, x);
  if (a->Nc300 > 0) {
    material.Nc300 = Interpolated(alloy, "Nc300", a->Nc300, b->Nc300, x);
    material.Nv300 = Interpolated(alloy, "Nv300", a->Nv300, b->Nv300, x);
  } else {
    material.me = Interpolated(alloy, "me", a->me, b->me, x);
    material.mh = Interpolated(alloy, "mh", a->mh, b->mh, x);
  }
  return material;
}

std::string MaterialNames(const MaterialCatalog& catalog) {
  std::string names;
  for (const Material& material : catalog.materials) {
    if (!names.empty()) names += ", ";
    names += material.name;
  }
  for (const Alloy& alloy : catalog.alloys) names += ", " + alloy.name;
  return names;
}

const Material* FindMaterial(std::string_view name) {
  return FindMaterial(BuiltInMaterials(), name);
}

std::span<const Material> Materials() { return BuiltInMaterials().materials; }
