// Writes the module's type stubs at build time: the template (argument 1) with its line
// "@MODEL_SETTING_KEYWORDS@" replaced by a line for each keyword of the model's settings, typed by
// its value, into argument 2.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "texts/model_settings.h"

namespace {

const char* StubType(SettingValue value) {
  switch (value) {
    case SettingValue::Number:
      return "Number | None";
    case SettingValue::Name:
    case SettingValue::Text:
      return "str | None";
    case SettingValue::Path:
      break;
  }
  return "str | PathLike[str] | None";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: keyword_stubs TEMPLATE OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) {
    std::cerr << "keyword_stubs: cannot read " << argv[1] << '\n';
    return 1;
  }
  std::string stubs = text.str();
  const std::string marker = "@MODEL_SETTING_KEYWORDS@\n";
  const std::size_t at = stubs.find(marker);
  if (at == std::string::npos) {
    std::cerr << "keyword_stubs: " << argv[1] << " has no " << marker;
    return 1;
  }
  std::string keywords;
  for (const ModelSetting& setting : ModelSettings()) {
    if (setting.keyword) {
      keywords += "    " + KeywordOf(setting) + ": " + StubType(setting.value) + " = ...,\n";
    }
  }
  stubs.replace(at, marker.size(), keywords);
  std::ofstream out(argv[2], std::ios::binary);
  out << stubs;
  if (!out.flush()) {
    std::cerr << "keyword_stubs: cannot write " << argv[2] << '\n';
    return 1;
  }
  return 0;
}
