#pragma once

#include <QGroupBox>
#include <QString>

#include "texts/model_texts.h"
#include "ui/dialogs/user_materials.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// ユーザー定義の材料: the name and figures of a material of the user's (the gap's Eg0, alpha and
// beta, and the masses or Nc and Nv at 300 K), with 材料を保存 and 材料を削除.
class CustomMaterialBox : public QGroupBox {
  Q_OBJECT

 public:
  explicit CustomMaterialBox(QWidget* parent = nullptr);

  UserMaterial Figures() const;
  void SetFigures(const UserMaterial& material);
  // The figures as the calculation takes them: the material "custom" with its name.
  void WriteTexts(ModelTexts& texts) const;

  // The fields in the order they are checked, each with its label and how it goes into texts.
  struct Field {
    QLineEdit* edit;
    QString label;
    std::optional<std::string> ModelTexts::*text;
    std::string figure;  // as the model's checks name it: "Eg0", "me", "Nc300", ...
  };
  std::vector<Field> Fields() const;

  QLineEdit* Name;
  QLineEdit* Eg0;
  QLineEdit* Alpha;
  QLineEdit* Beta;
  QComboBox* StatesKind;      // 有効質量 or 300 K の Nc, Nv
  QLineEdit* ElectronStates;  // me, or Nc at 300 K
  QLineEdit* HoleStates;      // mh, or Nv at 300 K
  QPushButton* Save;
  QPushButton* Remove;

 private:
  void ShowStatesLabels();
  // Shows the figures of the density-of-states kind `index`, keeping those of the kind shown
  // before: masses never pass for Nc and Nv, nor the other way round.
  void SwitchStates(int index);
  QLabel* electronLabel_;
  QLabel* holeLabel_;
  int statesShown_ = 0;
  // For each kind (masses, Nc and Nv at 300 K), the electrons' and the holes' figure: silicon's.
  QString statesTexts_[2][2] = {{QStringLiteral("1.18"), QStringLiteral("0.81")},
                                {QStringLiteral("2.8e19"), QStringLiteral("1.04e19")}};
};
