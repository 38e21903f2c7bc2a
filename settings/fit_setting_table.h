#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/message.h"
#include "fit/hall.h"

// One setting of a fit beside the model, described once for every front end: carrier-sweep's and
// carrier --plot's option (--key VALUE, with its help), the Python keyword and the project file's
// key (the key with "_" for "-"), the fit dialog's field, and how its text is read into the Hall
// settings of the fit.
struct FitSetting {
  std::string_view key = {};
  std::string_view valueName = {};
  MessageKind help{"", ""};
  std::string_view start = {};      // the text of the default, which a field starts with
  std::string_view parameter = {};  // the free parameter whose start value it gives
  bool hallOnly = false;            // only Hall coefficients use it
  bool jointOnly = false;           // only Hall coefficients with the conductivity use it
  bool notJoint = false;            // Hall coefficients with the conductivity do not use it
  // Without --data: the message refusing it, unless carrier --plot --chart hall draws the
  // model alone with it (drawsModelAlone).
  const MessageKind* withoutData = nullptr;
  bool drawsModelAlone = false;
  // Reads its text with the separator in force (EConvertError, EInvalidModel naming the text).
  void (*read)(const std::string& text, std::string_view separator, HallSettings& hall) = nullptr;
  // The fit dialog's field: its label before it, its tooltip, its width [px], the message
  // naming it when its text cannot be read (its text as %1), in both languages.
  MessageKind windowLabel{"", ""}, windowTip{"", ""};
  int windowWidth = 80;
  bool windowKeepsWidth = false;  // the field keeps its width where the row is crowded
  const MessageKind* windowError = nullptr;
};

// Every setting, in the order of the options.
std::span<const FitSetting> FitSettingTable();

// The texts of the settings a fit is given, by key.
using FitSettingTexts = std::map<std::string, std::string, std::less<>>;

// The Python keyword and the project file's key of a setting: its key with "_" for "-".
std::string FitSettingKeyword(const FitSetting& setting);

// The Hall settings the texts give, each read with `separator`; the defaults where a text is
// not given, and the settings only Hall coefficients use only when `hall`.
HallSettings ReadHallSettings(const FitSettingTexts& texts, std::string_view separator, bool hall);
