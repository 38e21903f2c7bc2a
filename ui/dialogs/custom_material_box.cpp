/*
 * Builds a group box of text fields for one user-defined material and carries its figures between
 * the fields, a UserMaterial and the model's texts. Everything stays text here: no figure is
 * parsed or checked. Two fields serve both density-of-states kinds, so the index of StatesKind
 * decides what their text means, and the readers consult it each time. Changing that index swaps
 * the two texts through statesTexts_, whose row for the kind on show is brought up to date only
 * when the user or SetFigures switches away from it.
 */
#include "ui/dialogs/custom_material_box.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "texts/model_texts.h"
#include "ui/app/translated_list.h"

namespace {

// The result holds a value even for an empty field, which gives an empty string and not nullopt.
std::optional<std::string> Text(const QLineEdit* edit) { return edit->text().toStdString(); }

}  // namespace

CustomMaterialBox::CustomMaterialBox(QWidget* parent)
    : QGroupBox(tr("ユーザー定義の材料"), parent) {
  // A silicon to start from: Varshni's gap and the density-of-states masses.
  Name = new QLineEdit(this);
  Name->setPlaceholderText(tr("保存する名前"));
  Eg0 = new QLineEdit(QStringLiteral("1.17"), this);
  Alpha = new QLineEdit(QStringLiteral("4.73e-4"), this);
  Beta = new QLineEdit(QStringLiteral("636"), this);
  StatesKind = NewTranslatedList(this);
  StatesKind->addItem(tr("有効質量 me, mh"));
  StatesKind->addItem(tr("300 K の Nc, Nv"));
  // Row 0 fits the list's state here: the first addItem has made index 0 current, and statesShown_
  // starts at 0.
  ElectronStates = new QLineEdit(statesTexts_[0][0], this);
  HoleStates = new QLineEdit(statesTexts_[0][1], this);
  Name->setToolTip(tr("この名前で材料をユーザーの材料ファイルに保存します"));
  Eg0->setToolTip(tr("0 K のバンドギャップ [eV]"));
  Alpha->setToolTip(tr("Varshni の式 Eg(T) = Eg0 − alpha T² / (T + beta) の alpha [eV/K]"));
  Beta->setToolTip(tr("Varshni の式の beta [K]"));
  StatesKind->setToolTip(tr("状態密度を有効質量で与えるか、300 K の Nc, Nv で与えるか"));
  ElectronStates->setToolTip(tr("電子の状態密度有効質量比 me、または 300 K の Nc [cm-3]"));
  HoleStates->setToolTip(tr("正孔の状態密度有効質量比 mh、または 300 K の Nv [cm-3]"));
  electronLabel_ = new QLabel(this);
  holeLabel_ = new QLabel(this);
  Save = new QPushButton(tr("材料を保存"), this);
  Remove = new QPushButton(tr("材料を削除"), this);

  auto* form = new QFormLayout;
  form->addRow(tr("名前"), Name);
  form->addRow(QStringLiteral("Eg0 [eV]"), Eg0);
  form->addRow(QStringLiteral("alpha [eV/K]"), Alpha);
  form->addRow(QStringLiteral("beta [K]"), Beta);
  form->addRow(tr("状態密度"), StatesKind);
  form->addRow(electronLabel_, ElectronStates);
  form->addRow(holeLabel_, HoleStates);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Save);
  buttons->addWidget(Remove);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
  // Connected only after both items are added: the first addItem moves the index from -1 to 0, and
  // SwitchStates would then run before the fields it reads exist.
  connect(StatesKind, &QComboBox::currentIndexChanged, this,
          [this](int index) { SwitchStates(index); });
  ShowStatesLabels();
}

void CustomMaterialBox::SwitchStates(int index) {
  // A list without a selection reports -1, which must not index statesTexts_.
  if (index != 0 && index != 1) return;
  // Saved before statesShown_ changes, so that the texts go to the row of the kind being left.
  // With 1.08 typed for me, a switch to index 1 stores 1.08 in row 0 and shows 2.8e19; switching
  // back shows 1.08 again.
  statesTexts_[statesShown_][0] = ElectronStates->text();
  statesTexts_[statesShown_][1] = HoleStates->text();
  statesShown_ = index;
  ElectronStates->setText(statesTexts_[index][0]);
  HoleStates->setText(statesTexts_[index][1]);
  ShowStatesLabels();
}

void CustomMaterialBox::ShowStatesLabels() {
  const bool byStates = StatesKind->currentIndex() == 1;
  electronLabel_->setText(byStates ? QStringLiteral("Nc (300 K) [cm-3]") : QStringLiteral("me"));
  holeLabel_->setText(byStates ? QStringLiteral("Nv (300 K) [cm-3]") : QStringLiteral("mh"));
}

UserMaterial CustomMaterialBox::Figures() const {
  UserMaterial material;
  material.name = Name->text().trimmed();
  material.Eg0 = Eg0->text();
  material.alpha = Alpha->text();
  material.beta = Beta->text();
  material.byStates = StatesKind->currentIndex() == 1;
  (material.byStates ? material.Nc300 : material.me) = ElectronStates->text();
  (material.byStates ? material.Nv300 : material.mh) = HoleStates->text();
  return material;
}

void CustomMaterialBox::SetFigures(const UserMaterial& material) {
  Name->setText(material.name);
  Eg0->setText(material.Eg0);
  Alpha->setText(material.alpha);
  Beta->setText(material.beta);
  // Must come before the two setText calls below: a change of index runs SwitchStates at once,
  // which would file the new texts under the old kind and replace them with the stored ones.
  StatesKind->setCurrentIndex(material.byStates ? 1 : 0);
  ElectronStates->setText(material.byStates ? material.Nc300 : material.me);
  HoleStates->setText(material.byStates ? material.Nv300 : material.mh);
}

std::vector<CustomMaterialBox::Field> CustomMaterialBox::Fields() const {
  const bool byStates = StatesKind->currentIndex() == 1;
  return {{Eg0, QStringLiteral("Eg0"), &ModelTexts::Eg0, "Eg0"},
          {Alpha, QStringLiteral("alpha"), &ModelTexts::alpha, "alpha"},
          {Beta, QStringLiteral("beta"), &ModelTexts::beta, "beta"},
          {ElectronStates, electronLabel_->text(), byStates ? &ModelTexts::Nc300 : &ModelTexts::me,
           byStates ? "Nc300" : "me"},
          {HoleStates, holeLabel_->text(), byStates ? &ModelTexts::Nv300 : &ModelTexts::mh,
           byStates ? "Nv300" : "mh"}};
}

void CustomMaterialBox::WriteTexts(ModelTexts& texts) const {
  texts.material = std::string(kCustomMaterialName);
  // A blank name leaves materialName as the caller passed it.
  if (!Name->text().trimmed().isEmpty()) texts.materialName = Name->text().trimmed().toStdString();
  // Only the pair of the chosen kind is written; the other pair in texts keeps what it held.
  for (const Field& field : Fields()) texts.*field.text = Text(field.edit);
}
