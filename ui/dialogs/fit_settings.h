#pragma once

#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

// What the fit dialog is set to: the free parameters by name, and the texts of the fit's settings
// (settings/fit_setting_table.h) by key; a setting not among them has its start text.
struct FitSettings {
  std::vector<std::string> parameters;
  std::map<std::string, QString, std::less<>> texts;
};
