#pragma once

#include <array>

#include "base/message.h"

// The messages of mobilities and of silicon's resistivity, in both languages.
#define CARRIER_TRANSPORT_MESSAGES(X)                                                              \
  X(kResistivityOutOfRange,                                                                      \
    "抵抗率 %1 Ω·cm は %2 の換算の範囲 (%3 から %4 Ω·cm) の外です",                              \
    "The resistivity %1 ohm cm lies outside the conversion's range for %2 (%3 to %4 ohm cm)")    \
  X(kDensityOutOfRange, "ドーパント密度 %1 cm-3 は %2 の換算の範囲 (%3 から %4 cm-3) の外です",   \
    "The dopant density %1 cm-3 lies outside the conversion's range for %2 (%3 to %4 cm-3)")     \
  X(kConversionDopant, "抵抗率と密度の換算はボロン (boron) とリン (phosphorus) のものです: %1",   \
    "The resistivity conversion is for boron and phosphorus: %1")

#define CARRIER_DEFINE_MESSAGE(name, japanese, english) \
  inline constexpr MessageKind name{japanese, english};
CARRIER_TRANSPORT_MESSAGES(CARRIER_DEFINE_MESSAGE)
#undef CARRIER_DEFINE_MESSAGE

// Every kind, for the check that each has both texts with the same parameters.
#define CARRIER_LIST_MESSAGE(name, japanese, english) name,
inline constexpr std::array kTransportMessages{CARRIER_TRANSPORT_MESSAGES(CARRIER_LIST_MESSAGE)};
#undef CARRIER_LIST_MESSAGE
