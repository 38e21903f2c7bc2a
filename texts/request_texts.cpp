#include "texts/request_texts.h"

#include "base/exceptions.h"
#include "carrier/fixed_inputs.h"

namespace {

// The request the texts describe, its grid replaced by `temperatures` when they are given.
CalculationRequest ReadRequest(const InputTexts& inputs, const ModelTexts& texts,
                               std::string_view separator,
                               const std::vector<double>* temperatures) {
  CalculationRequest request;
  if (!texts.Given()) {
    request.fixedInputs = ReadSweepInputs(inputs, separator);
    // The fixed model accepts energies whose level is a double although the energy in meV is
    // not (the level is formed in extended precision); those are described by their levels.
    try {
      request.model = ReadCarrierModel(inputs, texts, separator);
    } catch (const Exception&) {
      request.model = FixedModelOf(request.fixedInputs);
    }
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
