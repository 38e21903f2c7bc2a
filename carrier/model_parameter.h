#pragma once

#include <optional>
#include <string>

#include "carrier/carrier_model.h"
#include "carrier/model_sweep.h"
#include "number_texts/number_format.h"

// An input of the model by name: dED1, ND1, dEA1, NA1 and, for further species in the order
// they were given, dED2, ND2, ... (the fits' free parameters, the scans' scanned input).
struct ModelParameter {
  std::string name;
  SpeciesKind kind;
  std::size_t index;  // of the species among its kind
  bool energy;        // an ionization energy (meV), else a concentration (cm^-3)

  std::string Unit() const { return energy ? "meV" : "cm-3"; }
  // How reports write its values: energies as 0.00000, concentrations as 0.00000E+00.
  NumberPattern Pattern() const {
    return energy ? NumberPattern::FiveDecimals : NumberPattern::Scientific;
  }
};

// The parameter a name stands for, or nothing for a name of another form.
std::optional<ModelParameter> FindModelParameter(const std::string& name);

// What is wrong with the name for this model, or "": an unknown name, a species the model does
// not have.
std::string ModelParameterProblem(const CarrierModel& model, const std::string& name);

// The parameter's value in the model (meV or cm^-3), and setting it.
double ParameterValue(const CarrierModel& model, const ModelParameter& parameter);
void SetParameterValue(CarrierModel& model, const ModelParameter& parameter, double value);
