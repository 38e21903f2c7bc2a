#pragma once

#include <QDialog>
#include <string_view>
#include <utility>
#include <vector>

#include "texts/model_settings.h"
#include "texts/model_texts.h"
#include "ui/dialogs/custom_material_box.h"

class QComboBox;
class QFormLayout;
class QLayout;
class QScrollArea;
class QLineEdit;
class QTableWidget;

// モデル設定: the material (built-in, one of the user's kept ones, or ユーザー定義), the
// statistics, the constants, the ionization, the degeneracy factors of the first donor and
// acceptor, further species, and the temperature grid (evenly spaced from its first value by a
// step, or from the first to the last value evenly in log T or in 1/T; the table keeps its 100
// rows). It edits texts. OK reads each field by itself with the window's separator and checks
// its value as the calculation does, then the settings together: a bad value keeps the dialog
// open with every value as typed, the field marked (its "invalid" property, a red background)
// and named in the error box.
class ModelDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ModelDialog(QWidget* parent = nullptr);

  // The settings as the calculation takes them: only what differs from the fixed model is set,
  // so that the default settings give the fixed model's calculation itself.
  ModelTexts Texts() const;
  // Shows these settings in the dialog.
  void SetTexts(const ModelTexts& texts);
  // The decimal separator its fields are read with ("." until given).
  void UseDecimalSeparator(std::string_view separator) { separator_ = std::string(separator); }

  QScrollArea* Contents;   // every field, scrolled where the screen is too small for them
  QComboBox* Material;     // built-in names, "user:NAME" for the user's, "custom"
  QLineEdit* Composition;  // an alloy's x, enabled when an alloy is chosen
  CustomMaterialBox* CustomMaterial;
  QComboBox* StatisticsChoice;
  QComboBox* ConstantsChoice;   // the material's own, CODATA 2022, the fixed model's
  QComboBox* IonizationChoice;  // incomplete, complete
  QLineEdit* DonorDegeneracy;
  QLineEdit* AcceptorDegeneracy;
  QLineEdit* DonorExcited;  // "G1:DE1", empty for none
  QLineEdit* AcceptorExcited;
  QTableWidget* Species;  // 種類, ΔE[meV], N[cm-3], g
  QComboBox* GridKind;    // linear, log, inverse
  QLineEdit* FirstTemperature;
  QLineEdit* TemperatureStep;
  QLineEdit* LastTemperature;

  // The field of a setting the settings' table places in a species row (the levels' doping
  // dependence), by the setting's key; nullptr for another key.
  QLineEdit* SettingField(std::string_view key) const;

  // Selects the material of that key ("Si", "user:NAME", "custom").
  void SelectMaterial(const QString& key);

  void AddSpecies(bool donor, const QString& energy, const QString& concentration,
                  const QString& degeneracy);

  void accept() override;

 private:
  std::string separator_ = ".";
  QFormLayout* form_ = nullptr;
  // The fields of the table's settings, each with its setting.
  std::vector<std::pair<const ModelSetting*, QLineEdit*>>
      settingFields_;  // the fields and their labels, which name them in messages
  // The texts last set, which keep the settings the dialog has no field for (the mobility model,
  // the dopant, the gap's narrowing: named by the command lines, Python and the project file).
  ModelTexts setTexts_;
  void MakeChoices();
  void MakeSpeciesFields();
  void MakeGridFields();
  QLayout* MakeSpeciesTable();
  void LayOut(QLayout* speciesButtons);
  // Whether the settings can be calculated; shows the error box and marks the field if not.
  bool CheckSettings();
  void ClearMarks();
  bool CheckFieldsAlone();
  bool CheckFurtherSpecies();
  // Whether the custom material's figures can be calculated, each alone, marking as above.
  bool CheckCustomFigures();
  bool CustomSelected() const;
  void FillMaterials();
  void FollowMaterial();
  void FollowGridKind();
  void SaveCustomMaterial();
  void RemoveCustomMaterial();
};
