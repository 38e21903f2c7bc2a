#include "texts/input_texts.h"

#include "carrier/fixed_inputs.h"
#include "number_texts/number_parse.h"

InputTexts StartUpInputTexts() { return {"39", "1e16", "45", "1e10"}; }

SweepInputs ReadSweepInputs(const InputTexts& texts, std::string_view separator) {
  // Each value is finished before the next text is read, so that an error is the first in this
  // order.
  SweepInputs inputs;
  inputs.ND1 = ParseDouble(texts.ND1, separator);
  inputs.NA1 = ParseDouble(texts.NA1, separator);
  inputs.ED = DonorLevelOf(ParseNumber(texts.dED1, separator));
  inputs.EA = AcceptorLevelOf(ParseNumber(texts.dEA1, separator));
  return inputs;
}
