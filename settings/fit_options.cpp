/*
 * Turns the fit's command options into table entries whose handlers write into a FitOptions, and
 * judges how the given options combine. AppendFitOptions only binds the handlers; each runs later,
 * when a value is handed to it, and returns an empty string for success or a message.
 * FitOptionsProblem reads what the handlers left, so it belongs after all of them have run.
 */
#include "settings/fit_options.h"

#include <algorithm>

#include "fit/parameter_fit.h"
#include "settings/calculation_options.h"
#include "settings/settings_messages.h"

namespace {

// "a, b, c": the names joined as a list in the messages.
std::string NameList(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) {
    if (!list.empty()) list += ", ";
    list += name;
  }
  return list;
}

// The options of the fit's settings that go with --data as --fit-params does.
std::string SettingsNeedingData() {
  std::vector<std::string> options;
  for (const FitSetting& setting : FitSettingTable()) {
    // The message is compared by address, so a setting belongs here only if it points at this very
    // object, whatever the text says.
    if (setting.withoutData == &kFitParamsWithoutData)
      options.push_back("--" + std::string(setting.key));
  }
  return NameList(options);
}

// Every parameter beside the model's inputs, for Hall data with the conductivity or without.
std::vector<std::string> AllExtraParameterNames() {
  // The first list keeps its order; names found only in the second follow it, so no name is added
  // twice.
  std::vector<std::string> names = ExtraFitParameterNames(true);
  for (std::string& name : ExtraFitParameterNames(true, true)) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

}  // namespace

void AppendFitOptions(OptionTable& table, FitOptions& options) {
  table.push_back({"data", "FILE", kHelpData, [&options](const std::string& v) {
                     options.dataPath = v;
                     return std::string();
                   }});
  table.push_back({"fit-params", "NAMES",
                   OptionHelp(kHelpFitParams, NameList(AllExtraParameterNames())),
                   [&options](const std::string& v) {
                     // Names hold no decimal separator: "," separates them as ";" does.
                     options.fitParameters.clear();
                     // "dED1, ND1;" splits into "dED1", " ND1" and ""; the blank goes, the empty
                     // item is skipped and two names remain. The list was cleared first, so a
                     // repeated option replaces the earlier names.
                     for (std::string name : SplitOptionList(v, ".")) {
                       std::erase(name, ' ');
                       if (!name.empty()) options.fitParameters.push_back(name);
                     }
                     // A value of separators and blanks alone, such as " ; ", leaves no name and
                     // is refused.
                     if (options.fitParameters.empty()) {
                       return Say(kNoFitParameters, {v});
                     }
                     return std::string();
                   }});
  table.push_back({"fit-start", "S", kHelpFitStart, [&options](const std::string& v) {
                     if (v != "given" && v != "data") {
                       return Say(kUnknownFitStart, {v});
                     }
                     options.fitStartFromData = v == "data";
                     // fitStartFromData is false for "given" just as for an absent option, so this
                     // flag is what lets FitOptionsProblem notice the option.
                     options.fitStartGiven = true;
                     return std::string();
                   }});
  for (const FitSetting& setting : FitSettingTable()) {
    table.push_back({std::string(setting.key), std::string(setting.valueName), setting.help,
                     [&options, &setting](const std::string& v) {
                       // The text is kept unread, and a repeated option overwrites the earlier
                       // one. The handler refers to options and to the setting's entry, so both
                       // must outlive the option table.
                       options.settings.insert_or_assign(std::string(setting.key), v);
                       return std::string();
                     }});
  }
  const auto text = [&table](const char* name, const char* valueName, OptionHelp help,
                             std::optional<std::string>& field) {
    // The capture refers to the member of options passed in, so the handler stays usable after
    // this function returns, as long as options lives.
    table.push_back({name, valueName, std::move(help), [&field](const std::string& v) {
                       field = v;
                       return std::string();
                     }});
  };
  text("current", "I", kHelpCurrent, options.current);
  text("field", "B", kHelpField, options.field);
  text("thickness", "D", kHelpThickness, options.thickness);
  text("length", "L", kHelpLength, options.length);
  text("width", "W", kHelpWidth, options.width);
}

std::string FitOptionsProblem(const FitOptions& options, bool hallChart) {
  if (options.dataPath) return {};
  // A setting given without data, that the message names.
  const auto settingGiven = [&options, hallChart](const MessageKind& message) {
    return std::any_of(FitSettingTable().begin(), FitSettingTable().end(),
                       [&](const FitSetting& s) {
                         // A setting with drawsModelAlone counts as given when hallChart is false
                         // and is let through when it is true.
                         return s.withoutData == &message && options.settings.contains(s.key) &&
                                !(s.drawsModelAlone && hallChart);
                       });
  };
  // Checked before the sample's figures: with both --fit-params and --current but no data, the
  // message is the one about the fit.
  if (!options.fitParameters.empty() || options.fitStartGiven ||
      settingGiven(kFitParamsWithoutData)) {
    return Say(kFitParamsWithoutData, {SettingsNeedingData()});
  }
  const bool sampleGiven =
      options.current || options.field || options.thickness || options.length || options.width;
  if (sampleGiven || settingGiven(kHallOptionsWithoutData)) return Say(kHallOptionsWithoutData);
  return {};
}
