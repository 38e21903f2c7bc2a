#pragma once

#include <string>
#include <string_view>

#include "carrier/sweep_types.h"

// The four input texts, exactly as their boxes hold them.
struct InputTexts {
  std::string dED1;  // donor ionization energy, meV
  std::string ND1;   // donor concentration, cm^-3
  std::string dEA1;  // acceptor ionization energy, meV
  std::string NA1;   // acceptor concentration, cm^-3
};

// The texts the input boxes start with.
InputTexts StartUpInputTexts();

// Reads the texts in the order ND1, NA1, dED1, dEA1, so an error quotes the first bad text in
// that order. Each number is read in extended precision; the two levels are formed from the
// extended values before anything is narrowed to a double (DonorLevelOf, AcceptorLevelOf).
// Throws EConvertError for a text that is not a number and EOverflow for a value beyond the
// double range.
SweepInputs ReadSweepInputs(const InputTexts& texts, std::string_view separator);
