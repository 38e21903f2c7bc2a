#pragma once

#include <string_view>
#include <vector>

#include "carrier/calculation_request.h"
#include "texts/input_texts.h"
#include "texts/model_texts.h"

// Reads and checks a request. Without model texts the inputs are read as the fixed model reads
// them (ND1, NA1, dED1, dEA1; EConvertError, EOverflow); with them, as ReadCarrierModel does, and a
// model that is not the fixed one is validated (EInvalidModel naming the value).
CalculationRequest ReadCalculationRequest(const InputTexts& inputs, const ModelTexts& texts,
                                          std::string_view separator);
// The same with the temperatures given as numbers, in order, in place of any grid the texts name
// (the model then lists them, as from a temperature-list file).
CalculationRequest ReadCalculationRequest(const InputTexts& inputs, const ModelTexts& texts,
                                          std::string_view separator,
                                          const std::vector<double>& temperatures);
