#pragma once

#include <array>

#include "base/message.h"

// The texts of the options both programs share and of the materials list, in both languages.
#define CARRIER_SETTINGS_MESSAGES(X)                                                         \
  X(kMaterialListEntry, "%1: %2, %3; 300 K で Nc = %4 cm⁻³, Nv = %5 cm⁻³",                   \
    "%1: %2, %3; at 300 K Nc = %4 cm^-3, Nv = %5 cm^-3")                                     \
  X(kMaterialListVarshni, "Eg0 = %1 eV, α = %2 eV/K, β = %3 K",                              \
    "Eg0 = %1 eV, alpha = %2 eV/K, beta = %3 K")                                             \
  X(kMaterialListPassler, "Eg0 = %1 eV, α = %2 eV/K, Θ = %3 K, p = %4 (Pässler の式)",       \
    "Eg0 = %1 eV, alpha = %2 eV/K, Theta = %3 K, p = %4 (Passler's form)")                   \
  X(kMaterialListPasslerDispersion,                                                          \
    "Eg0 = %1 eV, α = %2 eV/K, Θ = %3 K, Δ = %4 (Pässler の分散の式)",                       \
    "Eg0 = %1 eV, alpha = %2 eV/K, Theta = %3 K, Delta = %4 (Passler's dispersion form)")    \
  X(kMaterialListIntrinsicLaw, "Nv は測定された ni = %1 T^%2 exp(-Eg/2kT) から",             \
    "Nv from the measured ni = %1 T^%2 exp(-Eg/2kT)")                                        \
  X(kMaterialListMasses, "状態密度質量 me = %1, mh = %2",                                    \
    "density-of-states masses me = %1, mh = %2")                                             \
  X(kMaterialListMassesFollowT, "状態密度質量は温度に依存 (300 K で me = %1, mh = %2)",      \
    "density-of-states masses that follow temperature (at 300 K me = %1, mh = %2)")          \
  X(kMaterialListKane, "伝導帯の非放物線性 %1 /eV (Kane)",                                   \
    "conduction-band non-parabolicity %1 /eV (Kane)")                                        \
  X(kMaterialListGivenStates, "Nc(300 K) = %1, Nv(300 K) = %2 を与える",                     \
    "Nc(300 K) = %1, Nv(300 K) = %2 given")                                                  \
  X(kMaterialListAlloy, "%1: %2 (x = 0) と %3 (x = 1) の合金、組成は --x; 湾曲 %4",          \
    "%1: an alloy of %2 (x = 0) and %3 (x = 1), its composition given by --x; bowing %4")    \
  X(kMaterialListAlloyRange, "; x は 0 から %1 まで", "; x from 0 to %1")                    \
  X(kMaterialListAlloyMember, "; %1 は %2 で", "; %1 enters with %2")                        \
  X(kMaterialListAlloyBands, "; %1 は %2 のバンドで", "; %1 enters with the bands of %2")    \
  X(kMaterialListNoBowing, "なし", "none")                                                   \
  X(kMaterialListFrom, "  ファイル: %1", "  file: %1")                                       \
  X(kMaterialListSource, "  出典: %1", "  source: %1")                                       \
  X(kUnusedSampleOption, "%1 は使いません: ホール電圧 (VH_V, VH_mV) のデータにだけ使います", \
    "%1 is not used: it goes with Hall voltages (VH_V, VH_mV) only")                         \
  X(kUnusedMobilityRatio, "--mobility-ratio は使いません: ホール係数のデータにだけ使います", \
    "--mobility-ratio is not used: it goes with Hall coefficients only")

#define CARRIER_DEFINE_MESSAGE(name, japanese, english) \
  inline constexpr MessageKind name{japanese, english};
CARRIER_SETTINGS_MESSAGES(CARRIER_DEFINE_MESSAGE)
#undef CARRIER_DEFINE_MESSAGE

// Every kind, for the check that each has both texts with the same parameters.
#define CARRIER_LIST_MESSAGE(name, japanese, english) name,
inline constexpr std::array kSettingsMessages{CARRIER_SETTINGS_MESSAGES(CARRIER_LIST_MESSAGE)};
#undef CARRIER_LIST_MESSAGE
