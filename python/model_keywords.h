#pragma once

#include <pybind11/pybind11.h>

#include <optional>
#include <string>
#include <vector>

#include "carrier/calculation_request.h"
#include "texts/input_texts.h"
#include "texts/model_texts.h"

// The model a Python call describes by keywords, named as carrier-sweep's options:
//   material, Eg0, alpha, beta, me, mh, Nc300, Nv300, statistics, constants, ionization,
//   donors=[(dE_meV, N_cm3[, g]), ...], acceptors=[...] (or dED1, ND1, gD, dEA1, NA1, gA for
//   species 1), temperatures (a grid text or a sequence of kelvins), temperature_list (a file).
// Each value is a number or a text; a number is written as the shortest text that reads back to
// it, so the model is the one carrier-sweep reads from the same figures, to the last digit.
struct ModelKeywords {
  InputTexts inputs = StartUpInputTexts();
  ModelTexts texts;
  std::optional<std::vector<double>> temperatures;  // given as numbers
};

// Takes the model's keywords out of `keywords`, leaving the call's own. A value of the wrong type
// raises TypeError naming the keyword; `call` names the function in it.
ModelKeywords TakeModelKeywords(pybind11::dict& keywords, const char* call);

// Raises TypeError naming the first keyword left in `keywords`, as Python does for an unexpected
// keyword argument.
void RefuseLeftKeywords(const pybind11::dict& keywords, const char* call);

// The request the keywords describe, read with "." as the decimal point (EConvertError,
// EInvalidModel, ... as carrier-sweep reads its options).
CalculationRequest RequestOf(const ModelKeywords& keywords);

// The model as the keywords that give it again: calculate(**ModelAsKeywords(model)) computes the
// same model.
pybind11::dict ModelAsKeywords(const CarrierModel& model);

// A material's figures under the keywords a custom material takes: Eg0, alpha, beta, and me, mh
// or Nc300, Nv300.
void PutMaterialFigures(pybind11::dict& keywords, const Material& material);
// The forms beside those figures, as a materials file names them: "gap" (varshni, passler,
// passler-dispersion) with Theta, p or Delta, the valleys, a hole mass that follows T, a measured
// intrinsic density, a non-parabolic band; each only where the material has it.
void PutMaterialForms(pybind11::dict& entry, const Material& material);

// A number or a text given for `name` as the text carrier-sweep would read.
std::string KeywordText(pybind11::handle value, const std::string& name, const char* call);

// A sequence of numbers (a list, a tuple, a numpy array) as doubles; TypeError naming `name`.
std::vector<double> KeywordNumbers(pybind11::handle value, const std::string& name,
                                   const char* call);
