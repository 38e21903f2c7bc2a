#include "settings/calculation_options.h"

#include <algorithm>

#include "carrier/material.h"
#include "carrier/material_catalog.h"
#include "number_texts/decimal_separator.h"
#include "number_texts/number_parse.h"
#include "settings/settings_messages.h"
#include "texts/model_settings.h"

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

CommandOption InputOption(std::string name, OptionHelp help, std::string& field, bool& given) {
  return {std::move(name), "TEXT", std::move(help), [&field, &given](const std::string& v) {
            field = v;
            given = true;
            return std::string();
          }};
}

// The option of a model setting, keeping its text (or one more of a repeated one) once its form
// is checked.
CommandOption SettingOption(const ModelSetting& setting, ModelTexts& model) {
  return {std::string(setting.key), std::string(setting.valueName), setting.help,
          [&setting, &model](const std::string& v) {
            if (setting.check != nullptr) {
              if (std::string problem = setting.check(setting, v); !problem.empty()) return problem;
            }
            if (setting.list != nullptr) {
              (model.*setting.list).push_back(v);
            } else {
              SetSettingText(model, setting, v);
            }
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

OptionTable CalculationOptionTable(CalculationOptions& options) {
  OptionTable table = {
      InputOption("dED1", kHelpDonorEnergy, options.inputs.dED1, options.inputGiven),
      InputOption("ND1", kHelpDonorConcentration, options.inputs.ND1, options.inputGiven),
      InputOption("dEA1", kHelpAcceptorEnergy, options.inputs.dEA1, options.inputGiven),
      InputOption("NA1", kHelpAcceptorConcentration, options.inputs.NA1, options.inputGiven),
      {"separator", "C", kHelpSeparator,
       [&options](const std::string& v) {
         if (!UsableSeparator(v)) {
           return Say(kUnusableSeparator, {v});
         }
         options.separator = v;
         return std::string();
       }},
  };
  // The materials file is read only when a material is named, not for every start.
  for (const ModelSetting& setting : ModelSettings()) {
    if (setting.option) table.push_back(SettingOption(setting, options.model));
  }
  return table;
}
