#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/message.h"
#include "carrier/carrier_model.h"
#include "texts/model_texts.h"

// What a setting's value is: a number (read with the separator in force), a name of a list
// (a material, a statistics, ...), another text (a grid, an excited state "G1:DE1") or a file's
// path.
enum class SettingValue { Number, Name, Text, Path };

// Where the window's モデル設定 shows a setting as a plain number field: in the row of the first
// donor or of the first acceptor, after its degeneracy and excited state; or not as such a field.
enum class WindowRow { None, Donor, Acceptor };

// One setting of the general model, described once for every front end: carrier-sweep's and
// carrier --plot's option (--key VALUE, with its help), the Python keyword (the key with "_" for
// "-"), the window's project file (the key, or fileKey for a repeated one), and, for a number that
// lands in one field of the typed model, the JSON model's field and the keyword that give it back.
struct ModelSetting {
  std::string_view key = {};
  SettingValue value = SettingValue::Number;
  std::string_view valueName = {};  // the value's word in the usage; empty for the window's own
  MessageKind help{"", ""};         // the option's help and the keyword's line, in both languages
  // Where its text is kept: a setting given once in its own member, a repeated one in its list;
  // a number that lands in one field of the model (number below) or a name read by readName in
  // ModelTexts::numbers.
  std::optional<std::string> ModelTexts::*text = nullptr;
  std::vector<std::string> ModelTexts::*list = nullptr;  // one that may be repeated
  std::string_view fileKey = {};                         // the project file's key of a list
  // The model's field a number lands in, and its name in the JSON model with its unit; written
  // back only where it differs from the field's default (0).
  double CarrierModel::*number = nullptr;
  std::string_view jsonKey = {};
  bool option = true;   // the command lines take it as a plain option
  bool keyword = true;  // the Python module takes it as a keyword of one number or text
  // What is wrong with a value the command line gives, before it is kept (its form), or "".
  std::string (*check)(const ModelSetting& setting, const std::string& value) = nullptr;
  // The window's field: its row, its text at start (the default), the label before it in the
  // row, its full name (which the messages name it by) and its tooltip, in both languages; and
  // the range its number is checked against, as the calculation checks it.
  WindowRow windowRow = WindowRow::None;
  std::string_view windowStart = {};
  MessageKind windowLabel{"", ""}, windowName{"", ""}, windowTip{"", ""};
  std::optional<std::string> (*numberProblem)(double value) = nullptr;
  // A name the model keeps in a field of its own (a mobility model, a dopant), its text kept in
  // ModelTexts::numbers: how it goes into the model (what is wrong with an unknown name, or ""),
  // and the name the model holds, empty for its default (which the JSON model and the keywords
  // given back then leave out).
  std::string (*readName)(const std::string& name, CarrierModel& model) = nullptr;
  std::string (*nameOf)(const CarrierModel& model) = nullptr;
};

// Every setting, in the order of carrier-sweep's usage.
std::span<const ModelSetting> ModelSettings();
const ModelSetting* FindModelSetting(std::string_view key);

// The text a setting (given once) holds in `texts`, or nothing; and the text it is given (nothing
// takes it back).
std::optional<std::string> SettingText(const ModelTexts& texts, const ModelSetting& setting);
void SetSettingText(ModelTexts& texts, const ModelSetting& setting,
                    std::optional<std::string> text);

// The Python keyword and project-file key of a setting's key: the key with "_" for "-"
// (gD_excited, hall_factor).
std::string KeywordOfKey(std::string_view key);
// The same of a model setting.
std::string KeywordOf(const ModelSetting& setting);
