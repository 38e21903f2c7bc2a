#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

// The names of an enumeration's values, as the options, the files and the outputs spell them,
// and the lookups both ways.
template <class Kind, std::size_t N>
using NameTable = std::array<std::pair<Kind, std::string_view>, N>;

// The name of `kind`, or "" when the table has none.
template <class Kind, std::size_t N>
constexpr std::string_view NameIn(const NameTable<Kind, N>& table, Kind kind) {
  for (const auto& [each, name] : table) {
    if (each == kind) return name;
  }
  return {};
}

// The value of that name, or nothing.
template <class Kind, std::size_t N>
constexpr std::optional<Kind> FindIn(const NameTable<Kind, N>& table, std::string_view name) {
  for (const auto& [kind, each] : table) {
    if (each == name) return kind;
  }
  return std::nullopt;
}
