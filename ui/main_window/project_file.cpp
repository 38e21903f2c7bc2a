/*
 * Turns a Project into an indented JSON text and such a text back into a Project. Writing and
 * reading walk the same tables (kInputs, ModelSettings, FitSettingTable), so a key is spelled
 * alike in both directions. What is unset is left out when writing, and the reader takes its
 * absence as the default; the four inputs and, within a fit, its settings must be present. Values
 * pass through TextOf, TextsOf and NumbersOf, which end in Refuse with the field's path.
 * ReadProject fills a local Project, so a throw half way hands nothing to the caller.
 */
#include "ui/main_window/project_file.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <cmath>

#include "base/exceptions.h"
#include "settings/fit_setting_table.h"
#include "texts/model_settings.h"

namespace {

constexpr auto kFormat = "carrier-project";
// ReadProject takes this number and no other: raising it makes files written before unreadable
// unless the check there changes too.
constexpr int kVersion = 1;

// The model settings that are one text each, by the name the JSON gives them (carrier-sweep's
// option names).
// A model setting's key in the file: its own, or for a repeated one its plural.
QString FileKey(const ModelSetting& setting) {
  const std::string_view key = setting.list != nullptr ? setting.fileKey : setting.key;
  // The size is passed because a string_view need not end in a null character.
  return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

// Pairs a JSON key with the member it belongs to, so that one loop writes the inputs and another
// reads them without naming them again.
struct InputField {
  const char* name;
  std::string InputTexts::*field;
};
constexpr InputField kInputs[] = {{"dED1", &InputTexts::dED1},
                                  {"ND1", &InputTexts::ND1},
                                  {"dEA1", &InputTexts::dEA1},
                                  {"NA1", &InputTexts::NA1}};

// Does not return, so callers use the value right after their check. The field is a path such as
// "fit.parameters", put in place of %1; the message is translated when thrown, in the language
// then in force.
[[noreturn]] void Refuse(const QString& field) {
  throw EInvalidModel(
      QCoreApplication::translate("ProjectFile", "プロジェクトファイルの %1 が読めません")
          .arg(field)
          .toStdString());
}

QJsonArray Texts(const std::vector<std::string>& texts) {
  QJsonArray array;
  for (const std::string& text : texts) array.append(QString::fromStdString(text));
  return array;
}
QJsonArray Numbers(const std::vector<double>& numbers) {
  QJsonArray array;
  for (double number : numbers) array.append(number);
  return array;
}

// A missing key gives an undefined value, which is no string either, so this also refuses absent
// fields. A bare number is refused too: "1e15" must stand in quotes.
std::string TextOf(const QJsonValue& value, const QString& field) {
  if (!value.isString()) Refuse(field);
  return value.toString().toStdString();
}
// A bad item is reported under the whole list's field, without its position. An empty array is
// accepted and gives an empty list.
std::vector<std::string> TextsOf(const QJsonValue& value, const QString& field) {
  if (!value.isArray()) Refuse(field);
  std::vector<std::string> texts;
  for (const QJsonValue& item : value.toArray()) texts.push_back(TextOf(item, field));
  return texts;
}
std::vector<double> NumbersOf(const QJsonValue& value, const QString& field) {
  if (!value.isArray()) Refuse(field);
  std::vector<double> numbers;
  for (const QJsonValue& item : value.toArray()) {
    // A quoted number or a null is not a double in JSON and is refused, not converted.
    if (!item.isDouble() || !std::isfinite(item.toDouble())) Refuse(field);
    numbers.push_back(item.toDouble());
  }
  return numbers;
}

// The values are written from data.density whichever quantity was measured; "quantity" alone tells
// a reader how to take them.
QJsonObject MeasuredObject(const MeasuredData& data, const QString& name) {
  QJsonObject measured{{"name", name},
                       {"quantity", data.Hall() ? "hall-coefficient" : "density"},
                       {"carrier", data.carrier == MeasuredCarrier::Holes ? "holes" : "electrons"},
                       {"T_K", Numbers(data.T)},
                       {"values", Numbers(data.density)}};
  // Each kind of error is written only when there is one, since ReadMeasured goes by the key's
  // presence.
  if (!data.sigma.empty()) measured["sigma_rel"] = Numbers(data.sigma);
  if (!data.sigmaAbsolute.empty()) measured["sigma"] = Numbers(data.sigmaAbsolute);
  return measured;
}

// A missing quantity or carrier reads as an empty text, matches neither name and is refused.
MeasuredData ReadMeasured(const QJsonObject& measured) {
  const QString quantity = measured["quantity"].toString();
  const QString carrier = measured["carrier"].toString();
  if (quantity != "density" && quantity != "hall-coefficient") Refuse("measured.quantity");
  if (carrier != "electrons" && carrier != "holes") Refuse("measured.carrier");
  const std::vector<double> sigma = measured.contains("sigma_rel")
                                        ? NumbersOf(measured["sigma_rel"], "measured.sigma_rel")
                                        : std::vector<double>();
  // The points checked as a file's are: in range, positive where they must be.
  MeasuredData data =
      MeasuredDataOf(carrier == "holes" ? MeasuredCarrier::Holes : MeasuredCarrier::Electrons,
                     NumbersOf(measured["T_K"], "measured.T_K"),
                     NumbersOf(measured["values"], "measured.values"), sigma,
                     quantity == "hall-coefficient" ? MeasuredQuantity::HallCoefficient
                                                    : MeasuredQuantity::Density);
  // MeasuredDataOf is not given the absolute errors, so their rules are kept here: one for each
  // temperature, each above zero. Three temperatures with two errors are refused, and so is an
  // error of 0.
  if (measured.contains("sigma")) {
    data.sigmaAbsolute = NumbersOf(measured["sigma"], "measured.sigma");
    if (data.sigmaAbsolute.size() != data.T.size()) Refuse("measured.sigma");
    for (double each : data.sigmaAbsolute) {
      if (!(each > 0)) Refuse("measured.sigma");
    }
  }
  return data;
}

}  // namespace

QByteArray ProjectText(const Project& project) {
  QJsonObject inputs;
  for (const InputField& input : kInputs) {
    inputs[input.name] = QString::fromStdString(project.inputs.*input.field);
  }
  QJsonObject model;
  for (const ModelSetting& setting : ModelSettings()) {
    if (setting.list != nullptr) {
      // An empty list is left out like an unset single setting, and reading then leaves the
      // default in place.
      if (!(project.model.*setting.list).empty()) {
        model[FileKey(setting)] = Texts(project.model.*setting.list);
      }
    } else if (const std::optional<std::string> value = SettingText(project.model, setting)) {
      model[FileKey(setting)] = QString::fromStdString(*value);
    }
  }
  QJsonObject document{
      {"format", kFormat}, {"version", kVersion}, {"inputs", inputs}, {"model", model}};
  if (project.measured) {
    document["measured"] = MeasuredObject(*project.measured, project.measuredName);
  }
  if (project.fit) {
    QJsonObject fit{{"parameters", Texts(project.fit->parameters)}};
    // Each setting of the table is written, with its start text where the user gave none, because
    // ReadProject refuses a fit that lacks one.
    for (const FitSetting& setting : FitSettingTable()) {
      const auto text = project.fit->texts.find(setting.key);
      fit[QString::fromStdString(FitSettingKeyword(setting))] =
          text != project.fit->texts.end() ? text->second : QString::fromUtf8(setting.start);
    }
    document["fit"] = fit;
  }
  // QJsonObject keeps its keys sorted, so the text runs fit, format, inputs, measured, model,
  // version, whatever the order of insertion.
  return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

Project ReadProject(const QByteArray& text) {
  QJsonParseError error{};
  const QJsonDocument json = QJsonDocument::fromJson(text, &error);
  if (error.error != QJsonParseError::NoError || !json.isObject()) Refuse("JSON");
  const QJsonObject document = json.object();
  if (document["format"].toString() != kFormat) Refuse("format");
  // toInt gives 0 for a missing version, a text or a fraction such as 1.5, so these are refused as
  // well.
  if (document["version"].toInt() != kVersion) Refuse("version");
  Project project;
  // Without an "inputs" object this is empty, and the loop refuses "inputs.dED1", the first one it
  // looks for.
  const QJsonObject inputs = document["inputs"].toObject();
  for (const InputField& input : kInputs) {
    project.inputs.*input.field =
        TextOf(inputs[input.name], QStringLiteral("inputs.") + input.name);
  }
  const QJsonObject model = document["model"].toObject();
  for (const ModelSetting& setting : ModelSettings()) {
    const QString key = FileKey(setting);
    // Keys are looked up from the table, so one in the file that the table does not know is passed
    // over.
    if (!model.contains(key)) continue;
    if (setting.list != nullptr) {
      project.model.*setting.list = TextsOf(model[key], QStringLiteral("model.") + key);
    } else {
      SetSettingText(project.model, setting, TextOf(model[key], QStringLiteral("model.") + key));
    }
  }
  if (document.contains("measured")) {
    const QJsonObject measured = document["measured"].toObject();
    project.measured = ReadMeasured(measured);
    // A missing name is not refused; it reads as an empty one.
    project.measuredName = measured["name"].toString();
  }
  if (document.contains("fit")) {
    const QJsonObject fit = document["fit"].toObject();
    FitSettings settings;
    settings.parameters = TextsOf(fit["parameters"], "fit.parameters");
    for (const FitSetting& setting : FitSettingTable()) {
      const QString key = QString::fromStdString(FitSettingKeyword(setting));
      settings.texts.insert_or_assign(
          std::string(setting.key),
          QString::fromStdString(TextOf(fit[key], QStringLiteral("fit.") + key)));
    }
    project.fit = settings;
  }
  return project;
}
