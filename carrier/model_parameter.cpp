/*
 * Turns a name such as ND2 into a species kind, a zero-based index and an energy flag, then uses
 * these to reach one number in a model's donor or acceptor list. Parsing needs no model; whether
 * the species exists is a separate check against the model's counts. Reading and writing share one
 * lookup, so both address the same field.
 */
#include "carrier/model_parameter.h"

#include "carrier/carrier_messages.h"

namespace {

// An index beyond the list throws std::out_of_range from at().
DopantSpecies& SpeciesOf(CarrierModel& model, const ModelParameter& parameter) {
  return (parameter.kind == SpeciesKind::Donor ? model.donors : model.acceptors)
      .at(parameter.index);
}

}  // namespace

std::optional<ModelParameter> FindModelParameter(const std::string& name) {
  struct Prefix {
    const char* text;
    SpeciesKind kind;
    bool energy;
  };
  for (const Prefix& prefix :
       {Prefix{"dED", SpeciesKind::Donor, true}, Prefix{"ND", SpeciesKind::Donor, false},
        Prefix{"dEA", SpeciesKind::Acceptor, true}, Prefix{"NA", SpeciesKind::Acceptor, false}}) {
    const std::string text = prefix.text;
    // At most three digits may follow the prefix, so the number stays within 999 and std::stoul
    // cannot overflow.
    if (name.rfind(text, 0) != 0 || name.size() == text.size() || name.size() > text.size() + 3) {
      continue;
    }
    const std::string number = name.substr(text.size());
    // Refusing a leading zero gives each species one spelling and keeps the number at least 1, so
    // the subtraction below cannot wrap: dED2 gives index 1.
    if (number.find_first_not_of("0123456789") != std::string::npos || number[0] == '0') continue;
    return ModelParameter{name, prefix.kind, std::stoul(number) - 1, prefix.energy};
  }
  return std::nullopt;
}

std::string ModelParameterProblem(const CarrierModel& model, const std::string& name) {
  const std::optional<ModelParameter> parameter = FindModelParameter(name);
  if (!parameter) return Say(kUnknownParameter, {name});
  const bool donor = parameter->kind == SpeciesKind::Donor;
  const std::size_t count = donor ? model.donors.size() : model.acceptors.size();
  if (parameter->index >= count) {
    return Say(kNoSuchSpecies,
               {name, Say(donor ? kDonorWord : kAcceptorWord), std::to_string(count)});
  }
  return {};
}

double ParameterValue(const CarrierModel& model, const ModelParameter& parameter) {
  // The cast only lets the non-const lookup serve here; the species is read, not written.
  const DopantSpecies& s = SpeciesOf(const_cast<CarrierModel&>(model), parameter);
  return parameter.energy ? s.ionizationEnergy : s.concentration;
}

void SetParameterValue(CarrierModel& model, const ModelParameter& parameter, double value) {
  DopantSpecies& s = SpeciesOf(model, parameter);
  (parameter.energy ? s.ionizationEnergy : s.concentration) = value;
}
