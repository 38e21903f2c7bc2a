#include "transport/dopant.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<Dopant, std::string_view>, 3> kDopantNames{{
    {Dopant::Phosphorus, "phosphorus"},
    {Dopant::Arsenic, "arsenic"},
    {Dopant::Boron, "boron"},
}};

}  // namespace

std::string_view DopantName(Dopant dopant) {
  for (const auto& [kind, name] : kDopantNames) {
    if (kind == dopant) return name;
  }
  return {};
}

std::optional<Dopant> FindDopant(std::string_view name) {
  for (const auto& [kind, known] : kDopantNames) {
    if (known == name) return kind;
  }
  return std::nullopt;
}

std::string_view DopantNames() { return "phosphorus|arsenic|boron"; }
