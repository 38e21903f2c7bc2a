#pragma once

#include <QString>
#include <string_view>
#include <vector>

// A material of the user's as the dialog keeps it: its name and its figures as typed.
struct UserMaterial {
  QString name;
  QString Eg0, alpha, beta;
  bool byStates = false;  // Nc and Nv at 300 K instead of the masses
  QString me, mh, Nc300, Nv300;

  bool operator==(const UserMaterial&) const = default;
};

// The user's materials, kept between runs in the program's settings (QSettings, in the user's
// configuration folder), in the order they were first saved.
std::vector<UserMaterial> LoadUserMaterials();
// Saves `material` under its name, replacing one of the same name, and rewrites the materials
// file WindowMaterialsFile() with every kept material that can be calculated, so that
// carrier-sweep and carrier --plot know them by name. Throws EInOutError when that file cannot be
// written (the settings are saved already). The figures are read with `separator`, as they were
// typed.
void SaveUserMaterial(const UserMaterial& material, std::string_view separator);
void RemoveUserMaterial(const QString& name, std::string_view separator);

// $XDG_CONFIG_HOME/carrier/materials/window.toml, or "" without a configuration folder.
std::string WindowMaterialsFile();
