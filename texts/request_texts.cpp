#include "texts/request_texts.h"

#include <cmath>

#include "base/exceptions.h"
#include "carrier/fixed_inputs.h"
#include "number_texts/number_parse.h"

namespace {

// Whether the inputs' energies, which the fixed model has read, are doubles in meV too.
bool EnergiesAreDoubles(const InputTexts& inputs, std::string_view separator) {
  for (const std::string* text : {&inputs.dED1, &inputs.dEA1}) {
    if (std::isinf(static_cast<double>(ParseNumber(*text, separator)))) return false;
  }
  return true;
}

// The request the texts describe, its grid replaced by `temperatures` when they are given.
CalculationRequest ReadRequest(const InputTexts& inputs, const ModelTexts& texts,
                               std::string_view separator,
                               const std::vector<double>* temperatures) {
  CalculationRequest request;
  if (!texts.Given()) {
    request.fixedInputs = ReadSweepInputs(inputs, separator);
    // The fixed model accepts energies whose level is a double although the energy in meV is
    // not (the level is formed in extended precision); those are described by their levels.
    request.model = EnergiesAreDoubles(inputs, separator)
                        ? ReadCarrierModel(inputs, texts, separator)
                        : FixedModelOf(request.fixedInputs);
    if (temperatures != nullptr) request.model.grid = ListGrid(*temperatures);
    request.temperatures = GridTemperatures(request.model.grid);
    return request;
  }
  // Any other settings: the model they describe, made into a request as one held as numbers is,
  // the fixed model's levels then formed from the texts themselves in extended precision.
  std::vector<std::string> notices;
  CarrierModel model = ReadCarrierModel(inputs, texts, separator, &notices);
  if (temperatures != nullptr) model.grid = ListGrid(*temperatures);
  request = CalculationRequestOf(model);
  request.notices = std::move(notices);
  if (request.fixedModel) request.fixedInputs = ReadSweepInputs(inputs, separator);
  return request;
}

}  // namespace

CalculationRequest ReadCalculationRequest(const InputTexts& inputs, const ModelTexts& texts,
                                          std::string_view separator) {
  return ReadRequest(inputs, texts, separator, nullptr);
}

CalculationRequest ReadCalculationRequest(const InputTexts& inputs, const ModelTexts& texts,
                                          std::string_view separator,
                                          const std::vector<double>& temperatures) {
  return ReadRequest(inputs, texts, separator, &temperatures);
}
