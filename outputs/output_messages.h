#pragma once

#include <array>

#include "base/message.h"

// The texts of the reports a calculation or a fit is written as, in both languages.
#define CARRIER_OUTPUT_MESSAGES(X)                         \
  X(kFitReportHeading, "パラメータ\t値\t標準誤差\t単位\n", \
    "parameter\tvalue\tstandard error\tunit\n")            \
  X(kFitIterationsHeading, "反復", "iterations")                                              \
  X(kAnalysisCarrierType, "伝導の型: %1 (最も低い温度の R_H の符号)",                          \
    "conduction type: %1 (the sign of R_H at the lowest temperature)")                        \
  X(kAnalysisGap,                                                                             \
    "真性の導電率からのギャップ: Eg = %1 ± %2 eV (%3 点, %4 K から %5 K, ln(σT^-3/2) の傾き)", \
    "the gap from the intrinsic conductivity: Eg = %1 ± %2 eV (%3 points, %4 K to %5 K, the " \
    "slope of ln(sigma T^-3/2))")

#define CARRIER_DEFINE_MESSAGE(name, japanese, english) \
  inline constexpr MessageKind name{japanese, english};
CARRIER_OUTPUT_MESSAGES(CARRIER_DEFINE_MESSAGE)
#undef CARRIER_DEFINE_MESSAGE

// Every kind, for the check that each has both texts with the same parameters.
#define CARRIER_LIST_MESSAGE(name, japanese, english) name,
inline constexpr std::array kOutputMessages{CARRIER_OUTPUT_MESSAGES(CARRIER_LIST_MESSAGE)};
#undef CARRIER_LIST_MESSAGE
