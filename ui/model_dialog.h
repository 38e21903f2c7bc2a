#pragma once

#include <QDialog>

#include "carrier/model_calculation.h"

class QComboBox;
class QLineEdit;
class QTableWidget;

// モデル設定: the material, the statistics, the degeneracy factors of the first donor and
// acceptor, further species, and the temperature grid's first value and step (the table keeps
// its 100 rows). It edits texts. OK checks them as 計算開始 would read them, with the separator in
// force: a bad value keeps the dialog open with every value as typed, the field marked (its
// "invalid" property, a red background) and named in the error box.
class ModelDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ModelDialog(QWidget* parent = nullptr);

  // The settings as the calculation takes them: only what differs from the fixed model is set,
  // so that the default settings give the fixed model's calculation itself.
  ModelTexts Texts() const;
  // Shows these settings in the dialog.
  void SetTexts(const ModelTexts& texts);

  QComboBox* Material;
  QComboBox* StatisticsChoice;
  QLineEdit* DonorDegeneracy;
  QLineEdit* AcceptorDegeneracy;
  QTableWidget* Species;  // 種類, ΔE[meV], N[cm-3], g
  QLineEdit* FirstTemperature;
  QLineEdit* TemperatureStep;

  void AddSpecies(bool donor, const QString& energy, const QString& concentration,
                  const QString& degeneracy);

  void accept() override;

 private:
  // Whether the settings can be calculated; shows the error box and marks the field if not.
  bool CheckSettings();
  static QString SpeciesText(int column, const QString& cell);
};
