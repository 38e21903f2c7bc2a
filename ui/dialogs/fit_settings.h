#pragma once

#include <QString>
#include <string>
#include <vector>

// What the fit dialog is set to: the free parameters by name, and its r_H and b texts.
struct FitSettings {
  std::vector<std::string> parameters;
  QString hallFactor = QStringLiteral("1");
  QString mobilityRatio = QStringLiteral("1");
};
