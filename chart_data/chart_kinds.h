#pragma once

#include <array>
#include <string_view>

#include "base/translatable.h"
#include "chart_data/axis_label_format.h"

// The charts of the graph window and carrier --plot: everything a front end needs to set one up,
// name it on the command line or tell what it shows. Adding a chart is one entry here and its
// drawing in the window.
// Under a scan (carrier --plot --scan), FermiLevel and ScanDensities are drawn against the scanned
// value.
enum class ChartKind {
  FermiLevel,
  Electrons,
  Holes,
  Ionization,
  Distribution,
  ScanDensities,
  Hall,
  Formation,
  Conductivity,
  Resistivity,
  HallMobility,
  IrvinCurves,
  IonizedShare
};

struct ChartKindInfo {
  ChartKind kind;
  const char* name;   // carrier --plot --chart NAME
  const char* title;  // above the chart
  const char* leftAxisTitle;
  const char* publicationLeftAxisTitle;  // in the publication style: symbol and unit
  AxisLabelPattern leftAxisPattern;
  const char* quantity;  // in the read-out and the notices ("EF", "n", "p")
  bool density;          // densities: a logarithmic axis and activation fits make sense
  int tableColumn;       // the results table's column it plots, or -1
};

// The bottom axis's titles: 1000/T as the charts draw it, or T itself.
inline constexpr const char* kInverseTemperatureTitle = "1000/T";
inline constexpr const char* kTemperatureTitle = "T [K]";
inline constexpr const char* kPublicationInverseTemperatureTitle = "1000/T [K⁻¹]";

inline constexpr std::array<ChartKindInfo, 13> kChartKinds = {{
    {ChartKind::FermiLevel, "fermi", QT_TRANSLATE_NOOP("ChartKind", "フェルミ順位の温度依存性"),
     QT_TRANSLATE_NOOP("ChartKind", "エネルギー準位[eV]"), "EF − Ev [eV]",
     AxisLabelPattern::Grouped, "EF", false, 1},
    {ChartKind::Electrons, "electrons", QT_TRANSLATE_NOOP("ChartKind", "電子密度の温度依存性"),
     QT_TRANSLATE_NOOP("ChartKind", "密度[cm-3]"), "n [cm⁻³]", AxisLabelPattern::Scientific, "n",
     true, 2},
    {ChartKind::Holes, "holes", QT_TRANSLATE_NOOP("ChartKind", "正孔の温度依存性"),
     QT_TRANSLATE_NOOP("ChartKind", "密度[cm-3]"), "p [cm⁻³]", AxisLabelPattern::Scientific, "p",
     true, 3},
    {ChartKind::Ionization, "ionization", QT_TRANSLATE_NOOP("ChartKind", "イオン化率の温度依存性"),
     QT_TRANSLATE_NOOP("ChartKind", "イオン化率"),
     QT_TRANSLATE_NOOP("ChartKind", "イオン化率 ΣN⁺/ΣND, ΣN⁻/ΣNA"), AxisLabelPattern::Grouped, "",
     false, -1},
    {ChartKind::Distribution, "distribution",
     QT_TRANSLATE_NOOP("ChartKind", "キャリアのエネルギー分布"), "g(E) f(E) [cm-3 eV-1]",
     "g(E) f(E) [cm⁻³ eV⁻¹]", AxisLabelPattern::Scientific, "", true, -1},
    {ChartKind::ScanDensities, "densities",
     QT_TRANSLATE_NOOP("ChartKind", "キャリアとイオン化したドーパントの密度"),
     QT_TRANSLATE_NOOP("ChartKind", "密度[cm-3]"), "n, p, N⁺, N⁻ [cm⁻³]",
     AxisLabelPattern::Scientific, "", true, -1},
    // carrier --plot only: measured Hall coefficients and the model's.
    {ChartKind::Hall, "hall", QT_TRANSLATE_NOOP("ChartKind", "ホール係数の温度依存性"),
     "|R_H| [cm3/C]", "|R_H| [cm³/C]", AxisLabelPattern::Scientific, "R_H", true, -1},
    // carrier --plot --defects only: each defect's lowest formation energy against EF.
    {ChartKind::Formation, "formation", QT_TRANSLATE_NOOP("ChartKind", "欠陥の形成エネルギー"),
     QT_TRANSLATE_NOOP("ChartKind", "形成エネルギー[eV]"), "E_f [eV]", AxisLabelPattern::Grouped,
     "E_f", false, -1},
    // carrier --plot --data only, of Hall data with the conductivity: against T on log-log axes,
    // with the joint fit's model and mobilities where --fit-params asks for it.
    {ChartKind::Conductivity, "conductivity", QT_TRANSLATE_NOOP("ChartKind", "導電率の温度依存性"),
     "σ [S/cm]", "σ [S/cm]", AxisLabelPattern::Scientific, "σ", true, -1},
    {ChartKind::Resistivity, "resistivity", QT_TRANSLATE_NOOP("ChartKind", "抵抗率の温度依存性"),
     "ρ [Ω cm]", "ρ [Ω cm]", AxisLabelPattern::Scientific, "ρ", true, -1},
    {ChartKind::HallMobility, "hall-mobility",
     QT_TRANSLATE_NOOP("ChartKind", "ホール移動度の温度依存性"), "μ_H [cm2/Vs]", "μ_H [cm²/Vs]",
     AxisLabelPattern::Scientific, "μ_H", true, -1},
    // carrier --plot only: silicon's resistivity against its doping, as ASTM F723 converts it
    // (Irvin's curves) and as the model's mobility gives it.
    {ChartKind::IrvinCurves, "irvin",
     QT_TRANSLATE_NOOP("ChartKind", "シリコンの抵抗率とドーピング"), "ρ [Ω cm]", "ρ [Ω cm]",
     AxisLabelPattern::Scientific, "ρ", true, -1},
    // carrier --plot only: the ionized share of silicon's dopants against their density.
    {ChartKind::IonizedShare, "ionized-share",
     QT_TRANSLATE_NOOP("ChartKind", "イオン化した割合とドーピング"),
     QT_TRANSLATE_NOOP("ChartKind", "イオン化率"), "N⁺/N, N⁻/N", AxisLabelPattern::Grouped, "",
     false, -1},
}};

const ChartKindInfo& ChartKindOf(ChartKind kind);
// The chart of that --chart name, or nullptr.
const ChartKindInfo* FindChartKind(std::string_view name);
// "fermi, electrons, holes, ionization, distribution, densities"
std::string_view ChartKindNames();
