#pragma once

#include <array>

#include "number_texts/number_format.h"

// The four columns of the results table, in their order: everything a front end needs to show,
// export or name a column comes from here.
struct ResultColumn {
  const char* heading;    // the table's heading row
  NumberPattern pattern;  // the display pattern of the data cells
  const char* csvKey;     // the column's name in CSV and JSON
  const char* unit;       // "K", "eV", "cm^-3"
  const char* quantity;   // the symbol in messages and read-outs
};

inline constexpr std::array<ResultColumn, 4> kResultColumns = {{
    {"T[K]", NumberPattern::Whole, "T_K", "K", "T"},
    {"EF(T)[eV]", NumberPattern::FiveDecimals, "EF_eV", "eV", "EF"},
    {"n(T)", NumberPattern::Scientific, "n_cm3", "cm^-3", "n"},
    {"p(T)", NumberPattern::Scientific, "p_cm3", "cm^-3", "p"},
}};

inline constexpr int kTemperatureColumn = 0;

// The pattern of the temperature column for a grid: "0000" when every temperature is whole,
// else up to three decimals, so that a grid of 2.5 K steps shows 2.5, 5, 7.5, ...
NumberPattern TemperaturePattern(bool everyTemperatureWhole);
