#pragma once

#include <array>

#include "base/message.h"

// The messages of the window's table calculation, in both languages.
#define CARRIER_TABLE_MESSAGES(X)                                                   \
  X(kTableRowsOnly, "結果ファイルと表には 100 行の表だけを書けます (温度は %1 点)", \
    "Result files and the table hold tables of 100 rows only (%1 temperatures)")    \
  X(kTemperatureShownAsZero,                                                        \
    "温度 %1 K は表に 0 と示されてしまいます (0.0005 K 以上にしてください)",        \
    "The temperature %1 K would show as 0 in the table (0.0005 K or more, please)")

#define CARRIER_DEFINE_MESSAGE(name, japanese, english) \
  inline constexpr MessageKind name{japanese, english};
CARRIER_TABLE_MESSAGES(CARRIER_DEFINE_MESSAGE)
#undef CARRIER_DEFINE_MESSAGE

// Every kind, for the check that each has both texts with the same parameters.
#define CARRIER_LIST_MESSAGE(name, japanese, english) name,
inline constexpr std::array kTableMessages{CARRIER_TABLE_MESSAGES(CARRIER_LIST_MESSAGE)};
#undef CARRIER_LIST_MESSAGE
