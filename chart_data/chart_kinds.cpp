/*
 * Looks charts up in the kChartKinds table by kind or name, and joins its names into one list.
 */
#include "chart_data/chart_kinds.h"

#include <string>

const ChartKindInfo& ChartKindOf(ChartKind kind) {
  for (const ChartKindInfo& info : kChartKinds) {
    if (info.kind == kind) return info;
  }
  return kChartKinds[0];
}

const ChartKindInfo* FindChartKind(std::string_view name) {
  for (const ChartKindInfo& info : kChartKinds) {
    if (info.name == name) return &info;
  }
  return nullptr;
}

std::string_view ChartKindNames() {
  // Built on the first call and kept until the program ends, so the returned view stays valid.
  static const std::string names = [] {
    std::string text;
    for (const ChartKindInfo& info : kChartKinds) {
      if (!text.empty()) text += ", ";
      text += info.name;
    }
    return text;
  }();
  return names;
}
