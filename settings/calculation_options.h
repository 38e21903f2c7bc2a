#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/option_table.h"
#include "texts/input_texts.h"
#include "texts/model_texts.h"

// What both programs take to describe a calculation: the four inputs, the general model and the
// decimal separator. Values are kept as texts and read once the separator is known, as the
// window's input boxes are read.
struct CalculationOptions {
  InputTexts inputs = StartUpInputTexts();
  ModelTexts model;
  std::optional<std::string> separator;  // overrides the regional setting
  bool inputGiven = false;               // one of --dED1, --ND1, --dEA1, --NA1
};

// The options of CalculationOptions, writing into `options`:
//   --dED1 --ND1 --dEA1 --NA1 --separator --material --Eg0 --alpha --beta --me --mh --Nc300
//   --Nv300 --x --materials --statistics --constants --ionization --gD --gA --donor --acceptor
//   --temperatures
//   --temperature-list
OptionTable CalculationOptionTable(CalculationOptions& options);

// A separator that leaves number texts and option lists readable: one well-formed character that
// is not a digit, a sign, an exponent letter, a space, ";" or ":", a control or an invisible or
// line-breaking character.
bool UsableSeparator(std::string_view separator);

// The items of a list option: separated by ";", and also by "," where the separator is "."
// (where "," is the decimal separator it stays inside the numbers).
std::vector<std::string> SplitOptionList(std::string_view text, std::string_view separator);
