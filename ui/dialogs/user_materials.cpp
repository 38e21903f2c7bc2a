/*
 * Keeps the user's materials in two places: the program's settings, which hold the figures as
 * typed, and a materials file, which holds only those the model accepts. Saving and removing both
 * load the whole list from the settings, change it, store it again and then rewrite the file from
 * it. The settings are therefore the source, and the file is derived from them and never read
 * here.
 */
#include "ui/dialogs/user_materials.h"

#include <QSettings>
#include <filesystem>

#include "base/exceptions.h"
#include "carrier/material_catalog.h"
#include "number_texts/atomic_file_write.h"
#include "texts/model_texts.h"

namespace {

const QString kArray = QStringLiteral("materials");

void Store(const std::vector<UserMaterial>& materials) {
  QSettings settings(QStringLiteral("carrier"), QStringLiteral("carrier"));
  // Clears the old array first: writing two materials over three would otherwise leave the third
  // one's keys behind in the settings.
  settings.remove(kArray);
  settings.beginWriteArray(kArray, static_cast<int>(materials.size()));
  for (int i = 0; i < static_cast<int>(materials.size()); ++i) {
    const UserMaterial& m = materials[static_cast<std::size_t>(i)];
    settings.setArrayIndex(i);
    settings.setValue(QStringLiteral("name"), m.name);
    settings.setValue(QStringLiteral("Eg0"), m.Eg0);
    settings.setValue(QStringLiteral("alpha"), m.alpha);
    settings.setValue(QStringLiteral("beta"), m.beta);
    settings.setValue(QStringLiteral("byStates"), m.byStates);
    settings.setValue(QStringLiteral("me"), m.me);
    settings.setValue(QStringLiteral("mh"), m.mh);
    settings.setValue(QStringLiteral("Nc300"), m.Nc300);
    settings.setValue(QStringLiteral("Nv300"), m.Nv300);
  }
  settings.endArray();
}

// The kept material's figures as a material, or nothing when the model refuses them.
std::optional<Material> AsMaterial(const UserMaterial& kept, std::string_view separator) {
  // Only the fields set below differ from a default ModelTexts. A blank alpha or beta stays unset
  // instead of being passed on as empty text, while Eg0 is passed on even when blank.
  ModelTexts texts;
  texts.material = std::string(kCustomMaterialName);
  texts.materialName = kept.name.toStdString();
  texts.Eg0 = kept.Eg0.toStdString();
  if (!kept.alpha.trimmed().isEmpty()) texts.alpha = kept.alpha.toStdString();
  if (!kept.beta.trimmed().isEmpty()) texts.beta = kept.beta.toStdString();
  // Only the pair that byStates selects is handed on; text kept in the other pair has no effect on
  // the result.
  if (kept.byStates) {
    texts.Nc300 = kept.Nc300.toStdString();
    texts.Nv300 = kept.Nv300.toStdString();
  } else {
    texts.me = kept.me.toStdString();
    texts.mh = kept.mh.toStdString();
  }
  try {
    Material material = ReadCarrierModel(StartUpInputTexts(), texts, separator).material;
    material.source = "saved in モデル設定";
    return material;
  } catch (const Exception&) {
    return std::nullopt;
  }
}

void WriteWindowMaterials(const std::vector<UserMaterial>& kept, std::string_view separator) {
  const std::string path = WindowMaterialsFile();
  // Without a configuration folder there is nowhere to write, and that is not treated as an error.
  if (path.empty()) return;
  std::vector<Material> materials;
  for (const UserMaterial& material : kept) {
    const std::string name = material.name.toStdString();
    // Materials under these two names stay in the settings but are left out of the file, as the
    // program uses both names itself.
    if (name == kDefaultMaterialName || name == kCustomMaterialName) continue;
    // A material the model refuses is skipped without a message, so the file can list fewer than
    // are kept: of three, with one refused, two are written.
    if (std::optional<Material> figures = AsMaterial(material, separator))
      materials.push_back(*figures);
  }
  // A failure here is not reported by itself; if the folder is still absent, the write that
  // follows fails and throws.
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  WriteFileAtomically(path, MaterialFileText(materials,
                                             "The materials saved in the window's モデル設定, "
                                             "rewritten at each save: edit them there."));
}

}  // namespace

std::string WindowMaterialsFile() {
  const std::string folder = UserMaterialsFolder();
  // The empty case is kept apart so that no folder gives "" and not "/window.toml" at the root.
  return folder.empty() ? std::string() : folder + "/window.toml";
}

std::vector<UserMaterial> LoadUserMaterials() {
  QSettings settings(QStringLiteral("carrier"), QStringLiteral("carrier"));
  std::vector<UserMaterial> materials;
  const int count = settings.beginReadArray(kArray);
  for (int i = 0; i < count; ++i) {
    settings.setArrayIndex(i);
    UserMaterial m;
    m.name = settings.value(QStringLiteral("name")).toString();
    m.Eg0 = settings.value(QStringLiteral("Eg0")).toString();
    m.alpha = settings.value(QStringLiteral("alpha")).toString();
    m.beta = settings.value(QStringLiteral("beta")).toString();
    m.byStates = settings.value(QStringLiteral("byStates")).toBool();
    m.me = settings.value(QStringLiteral("me")).toString();
    m.mh = settings.value(QStringLiteral("mh")).toString();
    m.Nc300 = settings.value(QStringLiteral("Nc300")).toString();
    m.Nv300 = settings.value(QStringLiteral("Nv300")).toString();
    // An entry with a blank name is dropped on loading, and so disappears from the settings at the
    // next save or removal.
    if (!m.name.trimmed().isEmpty()) materials.push_back(m);
  }
  settings.endArray();
  return materials;
}

void SaveUserMaterial(const UserMaterial& material, std::string_view separator) {
  std::vector<UserMaterial> materials = LoadUserMaterials();
  bool replaced = false;
  for (UserMaterial& m : materials) {
    // Names are compared exactly, case and spaces included. A replaced material keeps its place in
    // the list, and a new one goes to the end.
    if (m.name == material.name) {
      m = material;
      replaced = true;
    }
  }
  if (!replaced) materials.push_back(material);
  // Stored before the file is written, so the material is kept even when WriteWindowMaterials
  // throws.
  Store(materials);
  WriteWindowMaterials(materials, separator);
}

void RemoveUserMaterial(const QString& name, std::string_view separator) {
  std::vector<UserMaterial> materials = LoadUserMaterials();
  std::erase_if(materials, [&name](const UserMaterial& m) { return m.name == name; });
  Store(materials);
  try {
    WriteWindowMaterials(materials, separator);
  } catch (const Exception&) {
    // The settings no longer list it; the file keeps it until the next save can write.
  }
}
