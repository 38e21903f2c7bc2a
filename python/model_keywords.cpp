/*
 * Moves a model between Python keywords and the texts the model reader takes. TakeModelKeywords
 * empties the model's entries out of the call's dict into a ModelKeywords, turning numbers into
 * text through KeywordText, and RequestOf reads the result. RefuseLeftKeywords has to run after
 * the call has also taken its own keywords, since it raises for whatever remains. In the other
 * direction ModelAsKeywords writes a model as keywords, in forms that TakeModelKeywords accepts.
 * Both directions walk the ModelSettings table, so the names come from one place.
 */
#include "python/model_keywords.h"

#include <pybind11/numpy.h>

#include "carrier/carrier_model.h"
#include "carrier/material.h"
#include "carrier/material_catalog.h"
#include "carrier/physical_constants.h"
#include "number_texts/number_format.h"
#include "texts/model_settings.h"
#include "texts/request_texts.h"

namespace py = pybind11;

namespace {

using InputText = std::string InputTexts::*;

// Ties a species 1 keyword to the InputTexts member it fills; the member pointer lets one loop in
// TakeModelKeywords serve all the entries.
struct InputKeyword {
  const char* name;
  InputText field;
  bool donor;  // of the first donor, else of the first acceptor
};

// gD and gA are not here: they arrive through the settings table into model.texts, and
// TakeModelKeywords looks for them there.
constexpr InputKeyword kInputKeywords[] = {
    {"dED1", &InputTexts::dED1, true},
    {"ND1", &InputTexts::ND1, true},
    {"dEA1", &InputTexts::dEA1, false},
    {"NA1", &InputTexts::NA1, false},
};

// Being noreturn, it can end KeywordText and PathText without a return value after it.
[[noreturn]] void TypeError(const char* call, const std::string& what) {
  throw py::type_error(std::string(call) + "(): " + what);
}

std::string TypeName(py::handle value) {
  return py::str(py::type::handle_of(value).attr("__name__")).cast<std::string>();
}

// The species of `donors=` or `acceptors=`: species 1 into the inputs, the others as the texts
// of --donor and --acceptor ("DE:N:G").
void TakeSpecies(py::handle list, const std::string& name, const char* call, ModelKeywords& model,
                 bool donors) {
  // A Python str is itself a sequence, so it is refused by name; otherwise its characters would be
  // taken as the species.
  if (py::isinstance<py::str>(list) || !py::isinstance<py::sequence>(list)) {
    TypeError(call, name + " takes a list of (dE_meV, N_cm3) or (dE_meV, N_cm3, g), not " +
                        TypeName(list));
  }
  // The references pick the donor or the acceptor side once, so the code below is the same for
  // both.
  std::string& energy = donors ? model.inputs.dED1 : model.inputs.dEA1;
  std::string& concentration = donors ? model.inputs.ND1 : model.inputs.NA1;
  std::optional<std::string>& degeneracy = donors ? model.texts.gD : model.texts.gA;
  std::vector<std::string>& further = donors ? model.texts.donors : model.texts.acceptors;
  const py::sequence species = py::reinterpret_borrow<py::sequence>(list);
  // An empty list differs from a keyword left out: it overwrites the start-up concentration with
  // "0", while the energy text stays as it was.
  if (species.size() == 0) {
    concentration = "0";  // no species of this kind
    return;
  }
  for (std::size_t i = 0; i < species.size(); ++i) {
    const py::handle item = species[i];
    const std::string itemName = name + "[" + std::to_string(i) + "]";
    // The str test matters here too: "45" has length 2 and would otherwise pass as an energy and a
    // concentration.
    if (py::isinstance<py::str>(item) || !py::isinstance<py::sequence>(item) ||
        (py::len(item) != 2 && py::len(item) != 3)) {
      TypeError(call, itemName + " takes (dE_meV, N_cm3) or (dE_meV, N_cm3, g)");
    }
    const py::sequence fields = py::reinterpret_borrow<py::sequence>(item);
    std::vector<std::string> texts;
    for (std::size_t f = 0; f < fields.size(); ++f) {
      texts.push_back(KeywordText(fields[f], itemName, call));
    }
    // The first species goes into the fields dED1, ND1 and gD (or their acceptor twins) would
    // fill. With two values its degeneracy stays unset. A later item ("45", "1e15", "4") is
    // appended as "45:1e15:4", and without its third value as "45:1e15".
    if (i == 0) {
      energy = texts[0];
      concentration = texts[1];
      if (texts.size() == 3) degeneracy = texts[2];
    } else {
      further.push_back(texts[0] + ":" + texts[1] + (texts.size() == 3 ? ":" + texts[2] : ""));
    }
  }
}

// Writes a grid as the text `temperatures` takes. A linear grid leaves the switch and ends in its
// step, from:to:step; the other two carry a prefix and end in a count, as log:100:400:7 for 7
// points from 100 to 400. A list has no such text and gives an empty one, so ModelAsKeywords tests
// for it first.
std::string GridText(const TemperatureGrid& grid) {
  switch (grid.kind) {
    case GridKind::Linear:
      break;
    case GridKind::Logarithmic:
    case GridKind::Inverse:
      return std::string(grid.kind == GridKind::Logarithmic ? "log:" : "inverse:") +
             ShortestText(grid.from) + ":" + ShortestText(grid.to) + ":" +
             std::to_string(grid.count);
    case GridKind::List:
      return {};
  }
  return ShortestText(grid.from) + ":" + ShortestText(grid.to) + ":" + ShortestText(grid.step);
}

// Each tuple has all three values, the degeneracy included, which is the longer of the two shapes
// TakeSpecies accepts.
py::list SpeciesList(const std::vector<DopantSpecies>& species) {
  py::list list;
  for (const DopantSpecies& s : species) {
    list.append(py::make_tuple(s.ionizationEnergy, s.concentration, s.degeneracy));
  }
  return list;
}

}  // namespace

// Tries the kinds in order: a text passes unchanged, an integer keeps all its digits, and anything
// else with a float value goes through ShortestText. What fits none of them raises TypeError.
std::string KeywordText(py::handle value, const std::string& name, const char* call) {
  if (py::isinstance<py::str>(value)) return value.cast<std::string>();
  // In Python bool is a subclass of int, so without this test True would be read as the number 1;
  // instead it falls through to the TypeError.
  if (!py::isinstance<py::bool_>(value)) {
    // Written by Python itself rather than through a double, which could not hold every integer
    // above 2^53 exactly.
    if (PyLong_Check(value.ptr())) return py::str(value).cast<std::string>();
    // A numpy array of no dimension claims an index and refuses it unless it holds an integer:
    // then it is read as the float it holds.
    if (PyIndex_Check(value.ptr())) {
      // An integer scalar such as numpy's int64(300) is read here as "300". PyNumber_Index returns
      // a new reference, which reinterpret_steal takes over and releases.
      if (PyObject* index = PyNumber_Index(value.ptr())) {
        return py::str(py::reinterpret_steal<py::object>(index)).cast<std::string>();
      }
      // The refused index leaves a Python error set; left in place, it would be taken for a
      // failure of the float conversion below.
      PyErr_Clear();
    }
    if (PyFloat_Check(value.ptr()) || py::hasattr(value, "__float__")) {
      const double number = PyFloat_AsDouble(value.ptr());
      // PyFloat_AsDouble reports failure by returning -1.0, which is also a valid number, so only
      // the error state tells the two apart.
      if (PyErr_Occurred()) throw py::error_already_set();
      return ShortestText(number);
    }
  }
  TypeError(call, name + " takes a number or a text, not " + TypeName(value));
}

std::vector<double> KeywordNumbers(py::handle value, const std::string& name, const char* call) {
  if (py::isinstance<py::str>(value) ||
      !(py::isinstance<py::sequence>(value) || py::isinstance<py::array>(value))) {
    TypeError(call, name + " takes a sequence of numbers, not " + TypeName(value));
  }
  // forcecast turns integers and other number types into doubles, and c_style makes the data
  // contiguous, so that a strided slice can be copied below as one pointer range.
  py::array_t<double, py::array::c_style | py::array::forcecast> array;
  try {
    array = py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(value);
  } catch (const py::error_already_set&) {
  }
  // ensure returns an empty handle when the conversion fails. The dimension test also turns away a
  // single number and a nested list such as [[1, 2], [3, 4]]; an empty sequence passes and gives
  // an empty vector.
  if (!array || array.ndim() != 1) {
    PyErr_Clear();
    TypeError(call, name + " takes a one-dimensional sequence of numbers");
  }
  return std::vector<double>(array.data(), array.data() + array.size());
}

// A file's path: a text or an os.PathLike.
std::string PathText(py::handle value, const char* call) {
  if (py::isinstance<py::str>(value)) return value.cast<std::string>();
  if (py::hasattr(value, "__fspath__")) {
    // __fspath__ may also return bytes; those are not taken and end in the TypeError below.
    const py::object path = value.attr("__fspath__")();
    if (py::isinstance<py::str>(path)) return path.cast<std::string>();
  }
  TypeError(call, "materials takes a file's path or a list of them, not " + TypeName(value));
}

// Runs in a fixed order: the settings table, then the species 1 keywords, then the lists. The
// lists must come last because their check against dED1, ND1 and gD needs to know what was given
// before.
ModelKeywords TakeModelKeywords(py::dict& keywords, const char* call) {
  ModelKeywords model;
  // Removes the entry even when its value is None, so that RefuseLeftKeywords does not report it.
  // The value is held as an object before the deletion, which keeps it alive once the dict has let
  // go of it.
  const auto take = [&keywords](const char* name) -> std::optional<py::object> {
    if (!keywords.contains(name)) return std::nullopt;
    py::object value = keywords[name];
    PyDict_DelItemString(keywords.ptr(), name);
    if (value.is_none()) return std::nullopt;  // None: the default
    return value;
  };
  for (const ModelSetting& setting : ModelSettings()) {
    if (!setting.keyword) continue;
    const std::string name = KeywordOf(setting);
    if (const auto value = take(name.c_str())) {
      // A name (a material, a statistics, a constant set, an ionization) is a text: 3 is none.
      if (setting.value == SettingValue::Name && !py::isinstance<py::str>(*value)) {
        TypeError(call, name + " takes a text (a name), not " + TypeName(*value));
      }
      SetSettingText(model.texts, setting, KeywordText(*value, name, call));
    }
  }
  // Index 0 stands for donors and 1 for acceptors. A flag is set by any species 1 keyword with a
  // value, so donors=[] together with gD=2 is refused, while gD=None does not count.
  bool speciesOneGiven[2] = {false, false};
  for (const InputKeyword& keyword : kInputKeywords) {
    if (const auto value = take(keyword.name)) {
      model.inputs.*keyword.field = KeywordText(*value, keyword.name, call);
      speciesOneGiven[keyword.donor ? 0 : 1] = true;
    }
  }
  speciesOneGiven[0] = speciesOneGiven[0] || model.texts.gD;
  speciesOneGiven[1] = speciesOneGiven[1] || model.texts.gA;
  for (const bool donors : {true, false}) {
    const char* name = donors ? "donors" : "acceptors";
    if (const auto value = take(name)) {
      if (speciesOneGiven[donors ? 0 : 1]) {
        TypeError(call, std::string(name) + " and " + (donors ? "dED1, ND1, gD" : "dEA1, NA1, gA") +
                            " cannot be given together");
      }
      TakeSpecies(*value, name, call, model, donors);
    }
  }
  if (const auto value = take("materials")) {
    // One materials file, or a sequence of them.
    if (py::isinstance<py::str>(*value) || py::hasattr(*value, "__fspath__") ||
        !py::isinstance<py::sequence>(*value)) {
      model.texts.materialFiles.push_back(PathText(*value, call));
    } else {
      for (const py::handle file : py::reinterpret_borrow<py::sequence>(*value)) {
        model.texts.materialFiles.push_back(PathText(file, call));
      }
    }
  }
  if (const auto value = take("temperatures")) {
    if (py::isinstance<py::str>(*value)) {
      model.texts.temperatures = value->cast<std::string>();
    } else {
      // Numbers stay doubles and bypass the texts; RequestOf hands them to the reader as a
      // separate argument.
      model.temperatures = KeywordNumbers(*value, "temperatures", call);
      if (model.texts.temperatureList) {
        TypeError(call, "temperatures and temperature_list cannot be given together");
      }
    }
  }
  return model;
}

// The loop ends at its first entry, because TypeError throws; an empty dict passes without effect.
void RefuseLeftKeywords(const py::dict& keywords, const char* call) {
  for (const auto& [key, value] : keywords) {
    TypeError(call, "unexpected keyword argument '" + py::str(key).cast<std::string>() + "'");
  }
}

CalculationRequest RequestOf(const ModelKeywords& keywords) {
  return keywords.temperatures
             ? ReadCalculationRequest(keywords.inputs, keywords.texts, ".", *keywords.temperatures)
             : ReadCalculationRequest(keywords.inputs, keywords.texts, ".");
}

void PutMaterialFigures(py::dict& keywords, const Material& material) {
  keywords["Eg0"] = material.Eg0;
  keywords["alpha"] = material.alpha;
  keywords["beta"] = material.beta;
  // A positive Nc300 marks a material described by its densities of states; otherwise the masses
  // are written, evaluated at 300 K. Only one of the two pairs is put in.
  if (material.Nc300 > 0) {
    keywords["Nc300"] = material.Nc300;
    keywords["Nv300"] = material.Nv300;
  } else {
    keywords["me"] = ElectronMass(material, 300);
    keywords["mh"] = HoleMass(material, DefaultStatesPrefactor(material), 300);
  }
}

// Zero or an empty list marks a form the material does not have, and its keys are then left out
// rather than written as zeros.
void PutMaterialForms(py::dict& entry, const Material& material) {
  entry["gap"] = material.gapForm == GapForm::Passler             ? "passler"
                 : material.gapForm == GapForm::PasslerDispersion ? "passler-dispersion"
                                                                  : "varshni";
  if (material.gapForm != GapForm::Varshni) entry["Theta"] = material.Theta;
  if (material.gapForm == GapForm::Passler) entry["p"] = material.p;
  if (material.gapForm == GapForm::PasslerDispersion) entry["Delta"] = material.Delta;
  if (material.valleys > 0) {
    entry["valleys"] = material.valleys;
    entry["mt"] = material.mt;
    entry["ml"] = material.ml;
    entry["mt_follows_gap"] = material.mtFollowsGap;
  }
  if (!material.mhNumerator.empty()) {
    entry["mh_numerator"] = material.mhNumerator;
    entry["mh_denominator"] = material.mhDenominator;
  }
  if (material.niPrefactor > 0) {
    entry["ni_prefactor"] = material.niPrefactor;
    entry["ni_exponent"] = material.niExponent;
  }
  if (material.nonparabolicity > 0) entry["nonparabolicity"] = material.nonparabolicity;
}

// Picks the shortest description that gives the material again: a built-in one by name, one from a
// file by name and file, and any other, an alloy from a file included, as a custom material with
// its figures.
py::dict ModelAsKeywords(const CarrierModel& model) {
  py::dict keywords;
  const Material& material = model.material;
  if (material.builtIn) {
    keywords["material"] = material.name;
    if (material.IsAlloy()) keywords["x"] = material.composition;
    // Eg0 is written only where the gap was given separately; otherwise the name alone brings it.
    if (material.gapGiven) keywords["Eg0"] = material.Eg0;
  } else if (!material.file.empty() && !material.IsAlloy()) {
    // A material of a materials file, by its name and its file: every form it has (a Pässler
    // gap, valleys, a measured intrinsic density) comes back with it.
    keywords["material"] = material.name;
    keywords["materials"] = material.file;
    if (material.gapGiven) keywords["Eg0"] = material.Eg0;
  } else {
    keywords["material"] = std::string(kCustomMaterialName);
    PutMaterialFigures(keywords, material);
  }
  keywords["statistics"] = std::string(StatisticsName(model.statistics));
  keywords["constants"] = std::string(ConstantSetName(model.constants));
  keywords["ionization"] = std::string(IonizationName(model.ionization));
  keywords["donors"] = SpeciesList(model.donors);
  keywords["acceptors"] = SpeciesList(model.acceptors);
  for (const auto& [name, species] :
       {std::pair{"gD_excited", &model.donors}, std::pair{"gA_excited", &model.acceptors}}) {
    // Only the first species is looked at, and a degeneracy of 0 means no excited level. The text
    // joins degeneracy and energy with a colon.
    if (!species->empty() && (*species)[0].excitedDegeneracy != 0) {
      keywords[name] = ShortestText((*species)[0].excitedDegeneracy) + ":" +
                       ShortestText((*species)[0].excitedEnergy);
    }
  }
  for (const ModelSetting& setting : ModelSettings()) {
    // A setting takes part through its member pointer, its name function, or neither. A number of
    // 0 and an empty name are left out, so the call that reads the keywords back uses its default.
    if (setting.number != nullptr && model.*setting.number != 0) {
      keywords[py::str(KeywordOf(setting))] = model.*setting.number;
    }
    if (setting.nameOf != nullptr) {
      if (const std::string name = setting.nameOf(model); !name.empty()) {
        keywords[py::str(KeywordOf(setting))] = name;
      }
    }
  }
  if (model.grid.kind == GridKind::List) {
    // Built from a count and a pointer with no owner, the array copies the list and does not
    // depend on the model's lifetime.
    keywords["temperatures"] = py::array_t<double>(static_cast<py::ssize_t>(model.grid.list.size()),
                                                   model.grid.list.data());
  } else {
    keywords["temperatures"] = GridText(model.grid);
  }
  return keywords;
}
