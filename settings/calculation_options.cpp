#include "settings/calculation_options.h"

#include <algorithm>

#include "base/checked_float.h"
#include "base/messages.h"
#include "carrier/material.h"
#include "carrier/material_catalog.h"
#include "results/decimal_separator.h"
#include "results/number_parse.h"
#include "texts/model_texts.h"

namespace {

// Characters that look like nothing, break a line or turn the direction of the text: a number
// written with one of them as its separator could not be read back by eye.
bool IsInvisibleOrBreaking(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0xA0) ||  // controls, NEL, no-break space
         code == 0xAD || code == 0x061C || code == 0x1680 || code == 0x180E ||
         (code >= 0x2000 && code <= 0x200F) ||  // spaces, zero-width characters, marks
         (code >= 0x2028 && code <= 0x202F) ||  // line and paragraph separators, embeddings
         (code >= 0x205F && code <= 0x206F) ||  // spaces, invisible operators, isolates
         code == 0x3000 || code == 0xFEFF || (code >= 0xFFF9 && code <= 0xFFFB);
}

// How many ":"-separated fields a text has.
std::size_t FieldCount(std::string_view text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), ':')) + 1;
}

// An option that keeps its value as the text of `field`.
CommandOption TextOption(std::string name, std::string valueName, std::string help,
                         std::optional<std::string>& field) {
  return {std::move(name), std::move(valueName), std::move(help), [&field](const std::string& v) {
            field = v;
            return std::string();
          }};
}

CommandOption InputOption(std::string name, std::string help, std::string& field, bool& given) {
  return {std::move(name), "TEXT", std::move(help), [&field, &given](const std::string& v) {
            field = v;
            given = true;
            return std::string();
          }};
}

CommandOption SpeciesOption(std::string name, std::string help, std::vector<std::string>& list) {
  const std::string option = "--" + name;
  return {std::move(name), "DE:N[:G]", std::move(help), [&list, option](const std::string& v) {
            if (const std::size_t fields = FieldCount(v); fields < 2 || fields > 3) {
              return Say(kSpeciesForm, {option, v});
            }
            list.push_back(v);
            return std::string();
          }};
}

}  // namespace

bool UsableSeparator(std::string_view separator) {
  if (!IsSingleCharacter(separator)) return false;
  const char32_t code = CodePointOf(separator);
  return !IsInvisibleOrBreaking(code) &&
         std::u32string_view(U"0123456789+-eE ;:").find(code) == std::u32string_view::npos;
}

std::vector<std::string> SplitOptionList(std::string_view text, std::string_view separator) {
  std::vector<std::string> items(1);
  for (char c : text) {
    if (c == ';' || (c == ',' && separator == ".")) {
      items.emplace_back();
    } else {
      items.back() += c;
    }
  }
  return items;
}

double ReadOptionNumber(const std::string& text, std::string_view separator) {
  return NarrowToDouble(ParseNumber(text, separator));
}

OptionTable CalculationOptionTable(CalculationOptions& options) {
  ModelTexts& model = options.model;
  return {
      InputOption("dED1", Say(kHelpDonorEnergy), options.inputs.dED1, options.inputGiven),
      InputOption("ND1", Say(kHelpDonorConcentration), options.inputs.ND1, options.inputGiven),
      InputOption("dEA1", Say(kHelpAcceptorEnergy), options.inputs.dEA1, options.inputGiven),
      InputOption("NA1", Say(kHelpAcceptorConcentration), options.inputs.NA1, options.inputGiven),
      {"separator", "C", Say(kHelpSeparator),
       [&options](const std::string& v) {
         if (!UsableSeparator(v)) {
           return Say(kUnusableSeparator, {v});
         }
         options.separator = v;
         return std::string();
       }},
      // The materials file is read only when a material is named, not for every start.
      TextOption("material", "NAME", Say(kHelpMaterial), model.material),
      TextOption("x", "X", Say(kHelpComposition), model.composition),
      {"materials", "FILE", Say(kHelpMaterials),
       [&model](const std::string& v) {
         model.materialFiles.push_back(v);
         return std::string();
       }},
      TextOption("Eg0", "EV", Say(kHelpEg0), model.Eg0),
      TextOption("alpha", "EV_PER_K", Say(kHelpAlpha), model.alpha),
      TextOption("beta", "K", Say(kHelpBeta), model.beta),
      TextOption("me", "RATIO", Say(kHelpElectronMass), model.me),
      TextOption("mh", "RATIO", Say(kHelpHoleMass), model.mh),
      TextOption("Nc300", "CM3", Say(kHelpNc300), model.Nc300),
      TextOption("Nv300", "CM3", Say(kHelpNv300), model.Nv300),
      TextOption("statistics", "S", Say(kHelpStatistics), model.statistics),
      TextOption("constants", "SET", Say(kHelpConstants), model.constants),
      TextOption("ionization", "I", Say(kHelpIonization), model.ionization),
      TextOption("gD", "G", Say(kHelpDonorDegeneracy), model.gD),
      TextOption("gA", "G", Say(kHelpAcceptorDegeneracy), model.gA),
      TextOption("gD-excited", "G1:DE1", Say(kHelpDonorExcited), model.gDExcited),
      TextOption("gA-excited", "G1:DE1", Say(kHelpAcceptorExcited), model.gAExcited),
      TextOption("donor-screening", "ALPHA", Say(kHelpDonorScreening), model.donorScreening),
      TextOption("acceptor-screening", "ALPHA", Say(kHelpAcceptorScreening),
                 model.acceptorScreening),
      SpeciesOption("donor", Say(kHelpDonor), model.donors),
      SpeciesOption("acceptor", Say(kHelpAcceptor), model.acceptors),
      {"temperatures", "GRID", Say(kHelpTemperatures),
       [&model](const std::string& v) {
         ModelTexts alone;
         alone.temperatures = v;
         if (std::string problem = ModelTextsProblem(alone); !problem.empty()) return problem;
         model.temperatures = v;
         return std::string();
       }},
      TextOption("temperature-list", "FILE", Say(kHelpTemperatureList), model.temperatureList),
  };
}
