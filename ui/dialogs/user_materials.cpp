#include "ui/dialogs/user_materials.h"

#include <QSettings>

namespace {

const QString kArray = QStringLiteral("materials");

void Store(const std::vector<UserMaterial>& materials) {
  QSettings settings(QStringLiteral("carrier"), QStringLiteral("carrier"));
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

}  // namespace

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
    if (!m.name.trimmed().isEmpty()) materials.push_back(m);
  }
  settings.endArray();
  return materials;
}

void SaveUserMaterial(const UserMaterial& material) {
  std::vector<UserMaterial> materials = LoadUserMaterials();
  bool replaced = false;
  for (UserMaterial& m : materials) {
    if (m.name == material.name) {
      m = material;
      replaced = true;
    }
  }
  if (!replaced) materials.push_back(material);
  Store(materials);
}

void RemoveUserMaterial(const QString& name) {
  std::vector<UserMaterial> materials = LoadUserMaterials();
  std::erase_if(materials, [&name](const UserMaterial& m) { return m.name == name; });
  Store(materials);
}
