#pragma once

#include <optional>
#include <string_view>

// The dopants of silicon that the mobility models and the resistivity conversion tell apart.
enum class Dopant { Phosphorus, Arsenic, Boron };

std::string_view DopantName(Dopant dopant);  // "phosphorus", "arsenic", "boron"
std::optional<Dopant> FindDopant(std::string_view name);
// The names, as usage texts list them: "phosphorus|arsenic|boron".
std::string_view DopantNames();
