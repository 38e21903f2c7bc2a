// The core's calls as the JavaScript package and the web page make them: carrier-sweep's
// command run in memory (its arguments in, its output and its messages out), the model's
// settings as their table describes them, and the number reading the input boxes share.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <sstream>
#include <string>
#include <vector>

#include "base/exceptions.h"
#include "cli/sweep_command.h"
#include "number_texts/number_parse.h"
#include "texts/model_settings.h"

namespace {

using emscripten::val;

// carrier-sweep with `arguments`; files it names are in the module's own file system.
val RunCarrierSweep(const val& arguments) {
  const std::vector<std::string> list = emscripten::vecFromJSArray<std::string>(arguments);
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunSweepCommand(list, RegionalEnvironment{}, out, err);
  val result = val::object();
  result.set("status", status);
  result.set("out", out.str());
  result.set("err", err.str());
  return result;
}

// Whether an input box's text reads as a number, as the calculation reads it.
bool IsNumberText(const std::string& text, const std::string& separator) {
  try {
    static_cast<void>(ParseNumber(text, separator));
    return true;
  } catch (const Exception&) {
    return false;
  }
}

const char* ValueKind(SettingValue value) {
  switch (value) {
    case SettingValue::Number:
      return "number";
    case SettingValue::Name:
      return "name";
    case SettingValue::Text:
      return "text";
    case SettingValue::Path:
      return "path";
  }
  return "text";
}

// The model's settings that a command line takes, each with its option, keyword and help in
// both languages: the page's settings form and the package's keywords are made from them.
val ModelSettingList() {
  val list = val::array();
  for (const ModelSetting& setting : ModelSettings()) {
    if (!setting.option) continue;
    val entry = val::object();
    entry.set("key", std::string(setting.key));
    entry.set("keyword", KeywordOf(setting));
    entry.set("value", std::string(ValueKind(setting.value)));
    entry.set("valueName", std::string(setting.valueName));
    entry.set("repeated", setting.list != nullptr);
    entry.set("helpJa", std::string(setting.help.japanese));
    entry.set("helpEn", std::string(setting.help.english));
    list.call<void>("push", entry);
  }
  return list;
}

}  // namespace

EMSCRIPTEN_BINDINGS(carrier_core) {
  emscripten::function("runCarrierSweep", &RunCarrierSweep);
  emscripten::function("isNumberText", &IsNumberText);
  emscripten::function("modelSettings", &ModelSettingList);
}
