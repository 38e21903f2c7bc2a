/*
 * Turns a set of model texts into widgets and back, and lets OK close the dialog only when the
 * settings can be calculated. SetTexts() fills the widgets and remembers its argument; Texts()
 * reads them back and leaves out what stands at its default. CheckSettings() goes from single
 * fields through the user's material and the further species to the whole, so that an early
 * failure can be tied to one widget. The selected material decides which fields are enabled, and
 * saving or removing a user's material rebuilds that list. The constructor creates the widgets
 * before it lays them out.
 */
#include "ui/dialogs/model_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>

#include "base/exceptions.h"
#include "carrier/calculation_request.h"
#include "carrier/carrier_messages.h"
#include "carrier/material_catalog.h"
#include "number_texts/number_format.h"
#include "settings/material_list.h"
#include "texts/request_texts.h"
#include "ui/app/message_boxes.h"
#include "ui/app/screen_size.h"
#include "ui/app/translated_list.h"
#include "ui/dialogs/user_materials.h"

namespace {

// Names the dynamic property that Mark() sets on a refused field and ClearMarks() resets.
const char* const kInvalid = "invalid";
const QColor kInvalidBackground(0xFF, 0xD6, 0xD6);

const QString kOne = QStringLiteral("1");
const QString kTen = QStringLiteral("10");
const QString kThousand = QStringLiteral("1000");
// Keys stored as the data of the materials list. The prefix keeps a user's material apart from a
// catalog one of the same name: "user:Ge" is not "Ge".
const QString kCustom = QStringLiteral("custom");
const QString kUserPrefix = QStringLiteral("user:");
// Marks the materials list's alloys.
constexpr int kAlloyRole = Qt::UserRole + 1;
// An alloy's largest composition (AlGaAs: 0.45, SiGe: 0.85).
constexpr int kAlloyLimitRole = Qt::UserRole + 2;

// Focus and selection let the user type the correction straight over the refused text.
void Mark(QLineEdit* edit) {
  edit->setProperty(kInvalid, true);
  edit->setStyleSheet(QStringLiteral("background-color: %1;").arg(kInvalidBackground.name()));
  edit->setFocus();
  edit->selectAll();
}

// The property that names a field sharing its row with others, for the checks' messages.
constexpr const char* kFieldName = "fieldName";

// Compares texts, not numbers: " 1 " equals the fallback "1" and is left out, while "1.0" is kept.
// An emptied box whose fallback is not empty gives an empty text and not nullopt, so the reader
// still gets to see it. What is returned is untrimmed.
std::optional<std::string> UnlessDefault(const QString& text, const QString& fallback) {
  const QString trimmed = text.trimmed();
  if (trimmed == fallback) return std::nullopt;
  return text.toStdString();
}

// A cell that was not given an item has a null one; it counts as empty text.
QString CellText(const QTableWidget& table, int row, int column) {
  const QTableWidgetItem* item = table.item(row, column);
  return item != nullptr ? item->text() : QString();
}

// Whether the settings in `texts` can be calculated together with the start-up inputs, read
// with `separator`: nothing when they can, else the error.
std::optional<std::string> ModelError(const ModelTexts& texts, std::string_view separator) {
  try {
    // The request itself is dropped; only whether reading it throws matters. The inputs are the
    // start-up ones, so an error found here comes from the model settings and not from what the
    // main window holds.
    ReadCalculationRequest(StartUpInputTexts(), texts, separator);
  } catch (const Exception& error) {
    return error.ShownMessage();
  }
  return std::nullopt;
}

}  // namespace

ModelDialog::ModelDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("モデル設定"));
  // The fields in the order the tab key goes through them.
  MakeChoices();
  MakeSpeciesFields();
  MakeGridFields();
  QLayout* speciesButtons = MakeSpeciesTable();
  // `activated` reports only a choice made by the user, so code that sets the index has to call
  // FollowMaterial() itself. The grid's currentIndexChanged below also reports changes made by
  // code.
  connect(Material, &QComboBox::activated, this, [this] { FollowMaterial(); });
  connect(GridKind, &QComboBox::currentIndexChanged, this, [this] { FollowGridKind(); });
  connect(CustomMaterial->Save, &QPushButton::clicked, this, [this] { SaveCustomMaterial(); });
  connect(CustomMaterial->Remove, &QPushButton::clicked, this, [this] { RemoveCustomMaterial(); });

  LayOut(speciesButtons);
  // The lists got their first entries before the signals were connected, so the enabled state of
  // the dependent fields is set once by hand.
  FollowMaterial();
  FollowGridKind();
  // 500 x 720, or what the screen it opens on shows; its fields scroll.
  resize(SizeOnScreen({500, 720}, {200, 200}, parent));
}

// The material with its composition and the custom material's box, the statistics, the
// constants and the ionization.
void ModelDialog::MakeChoices() {
  Material = NewTranslatedList(this);
  Composition = new QLineEdit(this);
  Composition->setPlaceholderText(QStringLiteral("0.3"));
  Composition->setProperty(kFieldName, tr("合金の組成 x"));
  CustomMaterial = new CustomMaterialBox(this);
  FillMaterials();
  // In this list and the two after it, entry 0 is the default, for which Texts() writes nothing. A
  // new entry therefore has to go below it.
  StatisticsChoice = NewTranslatedList(this);
  StatisticsChoice->addItem(tr("ボルツマン"), QStringLiteral("boltzmann"));
  StatisticsChoice->addItem(tr("フェルミ・ディラック"), QStringLiteral("fermi-dirac"));
  ConstantsChoice = NewTranslatedList(this);
  // Has no data: it stands for a setting that is left out, and SetTexts() comes back to it by
  // falling back to row 0.
  ConstantsChoice->addItem(tr("材料の既定"));
  ConstantsChoice->setToolTip(
      tr("材料の既定: 既定の材料は従来値, ほかの材料は CODATA 2022 の推奨値"));
  ConstantsChoice->addItem(QStringLiteral("CODATA 2022"), QStringLiteral("codata"));
  ConstantsChoice->addItem(tr("従来値 (k = 1.38e-23/1.602e-19, C = 4.82e15)"),
                           QStringLiteral("fixed"));
  IonizationChoice = NewTranslatedList(this);
  IonizationChoice->addItem(tr("不完全電離"), QStringLiteral("incomplete"));
  IonizationChoice->addItem(tr("完全電離"), QStringLiteral("complete"));
  IonizationChoice->addItem(tr("Altermatt (高濃度のシリコン)"), QStringLiteral("altermatt"));
  Material->setToolTip(
      tr("材料: プログラムの材料、ユーザーの材料、合金、ユーザー定義 "
         "(それぞれの数値と出典は一覧の項目の上に)"));
  Composition->setToolTip(tr("合金の組成 x"));
  StatisticsChoice->setToolTip(
      tr("キャリアの統計: ボルツマン (非縮退の近似) かフェルミ・ディラック (縮退した試料にも)"));
  IonizationChoice->setToolTip(
      tr("ドナーとアクセプタの電離: 準位から求める (不完全)、すべて電離 (完全)、または高濃度の"
         "シリコンで準位と局在する割合が濃度で変わる (Altermatt ら 2006)"));
}

// The first donor's and acceptor's degeneracy and excited state, and the fields the settings'
// table places in their rows; each keeps its full name for the checks' messages.
void ModelDialog::MakeSpeciesFields() {
  // The starting text appears in three places that have to agree: here, as the fallback in
  // Texts(), and as the fallback in SetTexts(). If they differ, an untouched field is written as a
  // change or shown with another value.
  DonorDegeneracy = new QLineEdit(kOne, this);
  AcceptorDegeneracy = new QLineEdit(kOne, this);
  DonorExcited = new QLineEdit(this);
  AcceptorExcited = new QLineEdit(this);
  for (QLineEdit* excited : {DonorExcited, AcceptorExcited}) {
    excited->setPlaceholderText(QStringLiteral("G1:ΔE1"));
    excited->setToolTip(tr("励起状態: 縮退度 g(T) = g + G1 exp(−ΔE1/kT)、ΔE1 は meV (空欄はなし)"));
  }
  // Creates a field for each setting that has a row in this window. settingFields_ keeps the
  // address of the table's entry, so the entries must stay in place for as long as the dialog
  // lives.
  for (const ModelSetting& setting : ModelSettings()) {
    if (setting.windowRow == WindowRow::None) continue;
    auto* field = new QLineEdit(QString::fromUtf8(setting.windowStart), this);
    field->setToolTip(QString::fromUtf8(Say(setting.windowTip)));
    field->setProperty(kFieldName, QString::fromUtf8(Say(setting.windowName)));
    settingFields_.emplace_back(&setting, field);
  }
  DonorDegeneracy->setToolTip(tr("ドナー (ΔED1, ND1) の縮退度 g (既定 1)"));
  AcceptorDegeneracy->setToolTip(tr("アクセプタ (ΔEA1, NA1) の縮退度 g (既定 1)"));
  DonorDegeneracy->setProperty(kFieldName, tr("ドナー 1 の縮退度 gD"));
  AcceptorDegeneracy->setProperty(kFieldName, tr("アクセプタ 1 の縮退度 gA"));
  DonorExcited->setProperty(kFieldName, tr("ドナー 1 の励起状態 G1:ΔE1"));
  AcceptorExcited->setProperty(kFieldName, tr("アクセプタ 1 の励起状態 G1:ΔE1"));
}

// The temperature grid: its kind, its first temperature, its step or its last temperature.
void ModelDialog::MakeGridFields() {
  // The even grid has to stay at index 0, because FollowGridKind(), Texts() and CheckFieldsAlone()
  // recognize it by that index and not by its data.
  GridKind = NewTranslatedList(this);
  GridKind->addItem(tr("等間隔 (刻み)"), QStringLiteral("linear"));
  GridKind->addItem(tr("対数で等間隔"), QStringLiteral("log"));
  GridKind->addItem(tr("1/T で等間隔"), QStringLiteral("inverse"));
  // The three starting values describe the same range: 100 points from 10 K in steps of 10 K end
  // at 10 + 99 × 10 = 1000 K.
  FirstTemperature = new QLineEdit(kTen, this);
  TemperatureStep = new QLineEdit(kTen, this);
  LastTemperature = new QLineEdit(kThousand, this);

  GridKind->setToolTip(tr("温度の並べ方: 刻みで等間隔、対数で等間隔、1/T で等間隔 (100 点)"));
  FirstTemperature->setToolTip(tr("最初の温度 [K]"));
  TemperatureStep->setToolTip(tr("温度の刻み [K] (等間隔のとき)"));
  LastTemperature->setToolTip(tr("最後の温度 [K] (対数と 1/T のとき)"));
}

// The further species' table, and its heading line with 追加 and 削除.
QLayout* ModelDialog::MakeSpeciesTable() {
  Species = new QTableWidget(0, 4, this);
  Species->setHorizontalHeaderLabels(
      {tr("種類"), QStringLiteral("ΔE[meV]"), QStringLiteral("N[cm-3]"), QStringLiteral("g")});
  Species->verticalHeader()->setVisible(false);
  Species->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Room for four species and the heading: the dialog's contents scroll, so the table need not
  // share their height down to two rows.
  constexpr int kShownSpecies = 4;
  Species->setMinimumHeight(Species->horizontalHeader()->sizeHint().height() +
                            kShownSpecies * Species->verticalHeader()->defaultSectionSize() +
                            2 * Species->frameWidth());
  auto* add = new QPushButton(tr("追加"), this);
  auto* remove = new QPushButton(tr("削除"), this);
  connect(add, &QPushButton::clicked, this,
          [this] { AddSpecies(true, QStringLiteral("45"), QStringLiteral("1e15"), kOne); });
  connect(remove, &QPushButton::clicked, this, [this] {
    // The current row is -1 when no row is selected, and then nothing is removed.
    if (Species->currentRow() >= 0) Species->removeRow(Species->currentRow());
  });
  // The table's heading line holds its buttons, so that 追加 stands in view above the rows.
  auto* speciesButtons = new QHBoxLayout;
  speciesButtons->addWidget(new QLabel(tr("そのほかのドナー・アクセプタ"), this));
  speciesButtons->addStretch();
  speciesButtons->addWidget(add);
  speciesButtons->addWidget(remove);
  // The layout has no parent yet; LayOut() adopts it, and the buttons get their place in the
  // dialog there.
  return speciesButtons;
}

// The fields in a form, the custom material's box and the species' table below it, all in a
// scroll area above OK and キャンセル.
void ModelDialog::LayOut(QLayout* speciesButtons) {
  auto* form = new QFormLayout;
  // Kept for CheckFieldsAlone(), which looks up a field's row label in it for the error message.
  form_ = form;
  auto* materialRow = new QHBoxLayout;
  materialRow->addWidget(Material, 4);
  materialRow->addWidget(new QLabel(QStringLiteral("x"), this));
  materialRow->addWidget(Composition, 1);
  form->addRow(tr("材料"), materialRow);
  form->addRow(tr("統計"), StatisticsChoice);
  form->addRow(tr("物理定数"), ConstantsChoice);
  form->addRow(tr("電離"), IonizationChoice);
  // A species' degeneracy, its excited state and its kind's doping dependence share a row, so
  // that the dialog keeps its height. Each field keeps its full name for the checks' messages.
  const auto speciesRow = [this](QLineEdit* degeneracy, QLineEdit* excited, WindowRow kind) {
    auto* row = new QHBoxLayout;
    row->addWidget(degeneracy, 2);
    row->addWidget(new QLabel(tr("励起 G1:ΔE1"), this));
    row->addWidget(excited, 3);
    // Picks the table's fields that belong to this kind of species, so a setting added to the
    // table with this row appears here without a change to the layout.
    for (const auto& [setting, field] : settingFields_) {
      if (setting->windowRow != kind) continue;
      row->addWidget(new QLabel(QString::fromUtf8(Say(setting->windowLabel)), this));
      row->addWidget(field, 3);
    }
    return row;
  };
  form->addRow(tr("ドナー 1 の縮退度 gD"),
               speciesRow(DonorDegeneracy, DonorExcited, WindowRow::Donor));
  form->addRow(tr("アクセプタ 1 の縮退度 gA"),
               speciesRow(AcceptorDegeneracy, AcceptorExcited, WindowRow::Acceptor));
  form->addRow(tr("温度の格子 (100 点)"), GridKind);
  form->addRow(tr("最初の温度 [K]"), FirstTemperature);
  form->addRow(tr("温度の刻み [K] (100 点)"), TemperatureStep);
  form->addRow(tr("最後の温度 [K]"), LastTemperature);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("キャンセル"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // Everything but OK and キャンセル scrolls, so that the dialog fits a small or scaled screen.
  auto* content = new QWidget;
  auto* contentLayout = new QVBoxLayout(content);
  contentLayout->setContentsMargins(0, 0, 0, 0);
  contentLayout->addLayout(form);
  contentLayout->addWidget(CustomMaterial);
  contentLayout->addLayout(speciesButtons);
  contentLayout->addWidget(Species);
  Contents = new QScrollArea(this);
  Contents->setObjectName(QStringLiteral("ModelDialogContents"));
  Contents->setFrameShape(QFrame::NoFrame);
  Contents->setWidgetResizable(true);
  // Hands ownership of `content` to the scroll area. Its layout is complete by now, which the
  // minimum width below depends on.
  Contents->setWidget(content);
  // As wide as the fields need (English labels are longer) and the vertical scroll bar beside
  // them: only the height scrolls.
  Contents->setMinimumWidth(content->minimumSizeHint().width() +
                            Contents->verticalScrollBar()->sizeHint().width());
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Contents, 1);
  layout->addWidget(buttons);
}

// The materials of the programs and of the user's files (each with its figures and sources as
// its tooltip), the alloys, the user's kept ones ("名前 (ユーザー定義)") and ユーザー定義.
void ModelDialog::FillMaterials() {
  // Remembers the key and not the index, since the rebuilt list may hold other entries in other
  // places.
  const QString selected = Material->currentData().toString();
  Material->clear();
  MaterialCatalog catalog;
  // If the user's material files cannot be loaded, the built-in materials are still offered, so
  // the dialog stays usable.
  try {
    catalog = LoadMaterialCatalog({});
  } catch (const Exception&) {
    catalog = BuiltInMaterials();
  }
  const std::string windowFile = WindowMaterialsFile();
  // The type needs its leading `::` because inside this class `Material` is the list widget.
  for (const ::Material& material : catalog.materials) {
    // The window's own file lists the kept materials, shown below as editable ones.
    if (!windowFile.empty() && material.file == windowFile) continue;
    Material->addItem(QString::fromStdString(MaterialLabel(material)),
                      QString::fromStdString(material.name));
    Material->setItemData(Material->count() - 1,
                          QString::fromStdString(MaterialEntryText(material)), Qt::ToolTipRole);
  }
  for (const Alloy& alloy : catalog.alloys) {
    Material->addItem(QString::fromStdString(alloy.name) + tr(" (合金)"),
                      QString::fromStdString(alloy.name));
    // FollowMaterial() reads these two roles: the flag enables the composition field and the limit
    // goes into its tooltip. Other entries do not have them.
    Material->setItemData(Material->count() - 1, true, kAlloyRole);
    Material->setItemData(Material->count() - 1, alloy.xMax, kAlloyLimitRole);
    Material->setItemData(Material->count() - 1, QString::fromStdString(AlloyEntryText(alloy)),
                          Qt::ToolTipRole);
  }
  for (const UserMaterial& material : LoadUserMaterials()) {
    Material->addItem(material.name + tr(" (ユーザー定義)"), kUserPrefix + material.name);
  }
  Material->addItem(tr("ユーザー定義 (新しい材料)"), kCustom);
  // findData() gives -1 for a key that is gone, such as that of a removed material, and the first
  // entry is taken instead. Setting the index does not emit `activated`, so the dependent fields
  // are not updated until FollowMaterial() runs.
  Material->setCurrentIndex(std::max(0, Material->findData(selected)));
}

// An unknown key selects the first entry. FollowMaterial() is called directly because setting the
// index by code does not trigger it.
void ModelDialog::SelectMaterial(const QString& key) {
  Material->setCurrentIndex(std::max(0, Material->findData(key)));
  FollowMaterial();
}

bool ModelDialog::CustomSelected() const {
  const QString key = Material->currentData().toString();
  return key == kCustom || key.startsWith(kUserPrefix);
}

// The custom figures are editable for a material of the user's; a kept one shows its figures.
void ModelDialog::FollowMaterial() {
  // A kept material is read from the store on each call, which replaces unsaved edits in the box.
  // For the entry of a new material the box is left alone, so the figures shown last serve as a
  // starting point.
  const QString key = Material->currentData().toString();
  if (key.startsWith(kUserPrefix)) {
    for (const UserMaterial& material : LoadUserMaterials()) {
      if (kUserPrefix + material.name == key) CustomMaterial->SetFigures(material);
    }
  }
  CustomMaterial->setEnabled(CustomSelected());
  CustomMaterial->Remove->setEnabled(key.startsWith(kUserPrefix));
  // An entry without the role gives an invalid value, which converts to false, so plain materials
  // get no composition.
  Composition->setEnabled(Material->currentData(kAlloyRole).toBool());
  // Entries without a limit show the full range up to 1; an alloy limited to 0.45 shows 0 to 0.45.
  const QVariant limit = Material->currentData(kAlloyLimitRole);
  Composition->setToolTip(tr("合金の組成 x (0 から %1)")
                              .arg(QString::fromStdString(ShortestText(
                                  limit.isValid() ? limit.toDouble() : 1.0, separator_))));
}

// An even grid is given by its start and step, the other two kinds by their start and end, so
// exactly one of these fields is enabled.
void ModelDialog::FollowGridKind() {
  const bool linear = GridKind->currentIndex() == 0;
  TemperatureStep->setEnabled(linear);
  LastTemperature->setEnabled(!linear);
}

void ModelDialog::SaveCustomMaterial() {
  const UserMaterial figures = CustomMaterial->Figures();
  // The name is the key a kept material is found by, and CheckCustomFigures() accepts an empty
  // one, so it is refused here.
  if (figures.name.isEmpty()) {
    CustomMaterial->Name->setFocus();
    ShowErrorMessage(tr("保存する材料の名前を入れてください"));
    return;
  }
  if (!CheckCustomFigures()) return;
  try {
    SaveUserMaterial(figures, separator_);
  } catch (const Exception& error) {
    ShowErrorMessage(QString::fromStdString(error.ShownMessage()));
  }
  // The list has to be rebuilt before the selection, since a new material has no entry to select
  // until then.
  FillMaterials();
  SelectMaterial(kUserPrefix + figures.name);
}

void ModelDialog::RemoveCustomMaterial() {
  const QString key = Material->currentData().toString();
  if (!key.startsWith(kUserPrefix)) return;
  // Cuts the prefix off the key to get the name: "user:A" becomes "A".
  RemoveUserMaterial(key.mid(kUserPrefix.size()), separator_);
  FillMaterials();
  // Moving to the entry for a new material does not clear the box, so the removed material's
  // figures stay on screen and can be saved again.
  SelectMaterial(kCustom);
}

// Appends a row. The kind is a combo box placed in column 0 and not an item, so readers of the
// table fetch it with cellWidget(); index 1 means acceptor. The table owns the box and the items.
void ModelDialog::AddSpecies(bool donor, const QString& energy, const QString& concentration,
                             const QString& degeneracy) {
  const int row = Species->rowCount();
  Species->insertRow(row);
  auto* kind = new QComboBox(Species);
  kind->addItems({tr("ドナー"), tr("アクセプタ")});
  kind->setCurrentIndex(donor ? 0 : 1);
  Species->setCellWidget(row, 0, kind);
  Species->setItem(row, 1, new QTableWidgetItem(energy));
  Species->setItem(row, 2, new QTableWidgetItem(concentration));
  Species->setItem(row, 3, new QTableWidgetItem(degeneracy));
}

// The counterpart of SetTexts(). It copies texts without checking them, so the result may be
// unreadable until CheckSettings() has accepted it. A choice or field at its default is left
// unset, so that only deviations from the default model are written.
ModelTexts ModelDialog::Texts() const {
  ModelTexts texts;
  if (CustomSelected()) {
    CustomMaterial->WriteTexts(texts);
  } else if (Material->currentIndex() > 0) {
    texts.material = Material->currentData().toString().toStdString();
    // Only an alloy has this field enabled, so a composition typed earlier is not written for a
    // plain material.
    if (Composition->isEnabled()) texts.composition = Composition->text().toStdString();
  }
  if (StatisticsChoice->currentIndex() > 0) {
    texts.statistics = StatisticsChoice->currentData().toString().toStdString();
  }
  if (ConstantsChoice->currentIndex() > 0) {
    texts.constants = ConstantsChoice->currentData().toString().toStdString();
  }
  if (IonizationChoice->currentIndex() > 0) {
    texts.ionization = IonizationChoice->currentData().toString().toStdString();
  }
  texts.gD = UnlessDefault(DonorDegeneracy->text(), kOne);
  texts.gA = UnlessDefault(AcceptorDegeneracy->text(), kOne);
  texts.gDExcited = UnlessDefault(DonorExcited->text(), QString());
  texts.gAExcited = UnlessDefault(AcceptorExcited->text(), QString());
  for (const auto& [setting, field] : settingFields_) {
    SetSettingText(texts, *setting,
                   UnlessDefault(field->text(), QString::fromUtf8(setting->windowStart)));
  }
  // The even grid is written in full or not at all. With a start of 20 and a step still at 10,
  // only the start differs, but both "20" and "10" are written; with both at 10 neither is. The
  // disabled last temperature is left out.
  if (GridKind->currentIndex() == 0) {
    texts.firstTemperature = UnlessDefault(FirstTemperature->text(), kTen);
    texts.temperatureStep = UnlessDefault(TemperatureStep->text(), kTen);
    if (texts.firstTemperature || texts.temperatureStep) {
      texts.firstTemperature = FirstTemperature->text().toStdString();
      texts.temperatureStep = TemperatureStep->text().toStdString();
    }
  } else {
    // The other kinds are themselves a deviation from the default, so kind, start and end are
    // written even when the temperatures are still 10 and 1000.
    texts.gridKind = GridKind->currentData().toString().toStdString();
    texts.firstTemperature = FirstTemperature->text().toStdString();
    texts.lastTemperature = LastTemperature->text().toStdString();
  }
  for (int row = 0; row < Species->rowCount(); ++row) {
    const auto* kind = qobject_cast<const QComboBox*>(Species->cellWidget(row, 0));
    // Joins a row into energy:concentration:degeneracy, the form SetTexts() splits again. A
    // freshly added row gives "45:1e15:1" and goes to the donors.
    const std::string species = (CellText(*Species, row, 1) + ':' + CellText(*Species, row, 2) +
                                 ':' + CellText(*Species, row, 3))
                                    .toStdString();
    (kind != nullptr && kind->currentIndex() == 1 ? texts.acceptors : texts.donors)
        .push_back(species);
  }
  // Settings with a readName take their text from the last SetTexts() and not from the dialog.
  // Without this, passing through the dialog would lose those that have no field here. It runs
  // last, so it has the final word on these settings.
  for (const ModelSetting& setting : ModelSettings()) {
    if (setting.readName != nullptr)
      SetSettingText(texts, setting, SettingText(setTexts_, setting));
  }
  return texts;
}

// Overwrites the dialog's fields, taking the default for each text that is unset, so nothing of
// the former settings remains. The argument is kept whole because Texts() later returns some of
// its settings unchanged.
void ModelDialog::SetTexts(const ModelTexts& texts) {
  setTexts_ = texts;
  const auto textOf = [](const std::optional<std::string>& value, const char* fallback) {
    return QString::fromStdString(value.value_or(fallback));
  };
  if (texts.material == kCustomMaterialName) {
    UserMaterial figures;
    figures.name = textOf(texts.materialName, "");
    figures.Eg0 = textOf(texts.Eg0, "");
    figures.alpha = textOf(texts.alpha, "");
    figures.beta = textOf(texts.beta, "");
    // A material is given either by its densities of states or by its masses; the presence of
    // Nc300 tells which.
    figures.byStates = texts.Nc300.has_value();
    figures.me = textOf(texts.me, "");
    figures.mh = textOf(texts.mh, "");
    figures.Nc300 = textOf(texts.Nc300, "");
    figures.Nv300 = textOf(texts.Nv300, "");
    // A kept material whose figures are these is shown as itself.
    QString key = kCustom;
    for (const UserMaterial& kept : LoadUserMaterials()) {
      // Needs equality as UserMaterial defines it. If the figures were changed after the material
      // was kept, no entry matches and they are shown as a new material.
      if (kept == figures) key = kUserPrefix + kept.name;
    }
    Material->setCurrentIndex(std::max(0, Material->findData(key)));
    // The figures go in before FollowMaterial(), which leaves them as they are for a new material
    // and loads the same ones again for a kept one.
    CustomMaterial->SetFigures(figures);
    FollowMaterial();
  } else {
    SelectMaterial(textOf(texts.material, "default"));
    Composition->setText(textOf(texts.composition, ""));
  }
  StatisticsChoice->setCurrentIndex(
      std::max(0, StatisticsChoice->findData(textOf(texts.statistics, "boltzmann"))));
  // An unset text or an unknown key gives row 0, the material's own default.
  ConstantsChoice->setCurrentIndex(
      std::max(0, ConstantsChoice->findData(textOf(texts.constants, ""))));
  IonizationChoice->setCurrentIndex(
      std::max(0, IonizationChoice->findData(textOf(texts.ionization, "incomplete"))));
  DonorDegeneracy->setText(textOf(texts.gD, "1"));
  AcceptorDegeneracy->setText(textOf(texts.gA, "1"));
  DonorExcited->setText(textOf(texts.gDExcited, ""));
  AcceptorExcited->setText(textOf(texts.gAExcited, ""));
  for (const auto& [setting, field] : settingFields_) {
    // A setting that is unset shows its starting text, the same one Texts() compares with.
    const std::optional<std::string> text = SettingText(texts, *setting);
    field->setText(text ? QString::fromStdString(*text) : QString::fromUtf8(setting->windowStart));
  }
  // A change of the kind reaches FollowGridKind() through its signal, so the enabled fields need
  // no call here.
  GridKind->setCurrentIndex(std::max(0, GridKind->findData(textOf(texts.gridKind, "linear"))));
  // The three temperatures are filled in whatever the kind, so that switching the kind later shows
  // a usable value in the field that becomes enabled.
  FirstTemperature->setText(textOf(texts.firstTemperature, "10"));
  TemperatureStep->setText(textOf(texts.temperatureStep, "10"));
  LastTemperature->setText(textOf(texts.lastTemperature, "1000"));
  // Rows of an earlier call are removed first; otherwise the species would pile up.
  Species->setRowCount(0);
  const auto add = [this](bool donor, const std::string& text) {
    // A text with fewer than three parts is padded with "1": "45:1e15" becomes 45, 1e15 and a
    // degeneracy of 1.
    QStringList fields = QString::fromStdString(text).split(QLatin1Char(':'));
    while (fields.size() < 3) fields << kOne;
    AddSpecies(donor, fields[0], fields[1], fields[2]);
  };
  // Donors come before acceptors, so a table in which the user mixed the kinds is shown grouped
  // when it is opened again.
  for (const std::string& text : texts.donors) add(true, text);
  for (const std::string& text : texts.acceptors) add(false, text);
}

// Checks in two stages: first that each figure can be read, then that together they make a usable
// material. It stops at the first problem, shows it and marks one field. The second stage needs
// the numbers of the first, so the order is fixed.
bool ModelDialog::CheckCustomFigures() {
  const std::vector<CustomMaterialBox::Field> fields = CustomMaterial->Fields();
  // Returns false so that a check can report, mark and leave in a single statement.
  const auto refuse = [this](const CustomMaterialBox::Field& field, const std::string& error) {
    ShowErrorMessage(tr("%1 の %2: %3")
                         .arg(CustomMaterial->title(), field.label, QString::fromStdString(error)));
    Mark(field.edit);
    return false;
  };
  // Each figure read as a number by itself, in the order of the fields.
  std::vector<double> figures;
  for (const CustomMaterialBox::Field& field : fields) {
    try {
      figures.push_back(ReadModelNumber(field.edit->text().toStdString(), separator_));
    } catch (const Exception& error) {
      return refuse(field, error.ShownMessage());
    }
  }
  // Then the material they make, checked as the calculation checks it over the standard grid,
  // the figure at fault marked: a gap that closes is reported with the figures entered.
  ::Material material;
  const QString name = CustomMaterial->Name->text().trimmed();
  material.name = name.isEmpty() ? std::string(kCustomMaterialName) : name.toStdString();
  material.Eg0 = figures[0];
  material.alpha = figures[1];
  material.beta = figures[2];
  // The figures are taken by position: the gap and its two coefficients, then a pair that is
  // either densities of states or masses. The name of field 3 tells which, so the order of
  // Fields() must not change without this code.
  const bool byStates = fields[3].figure == "Nc300";
  (byStates ? material.Nc300 : material.me) = figures[3];
  (byStates ? material.Nv300 : material.mh) = figures[4];
  // Each check runs only if the ones before found nothing, so the message concerns the most basic
  // problem. The densities of states are checked just when they were entered.
  std::optional<MaterialProblem> problem;
  if (byStates) problem = GivenStatesProblem(material);
  if (!problem) problem = MaterialFiguresProblem(material);
  // Uses the default model's grid and not the one chosen in this dialog; CheckSettings() covers
  // the chosen grid later, when it reads all the settings together.
  if (!problem) problem = MaterialOverGridProblem(material, CarrierModel{}.grid);
  if (!problem) return true;
  const auto atFault =
      std::find_if(fields.begin(), fields.end(), [&problem](const CustomMaterialBox::Field& field) {
        return field.figure == problem->figure;
      });
  // A problem whose figure has no field here is shown at the first field, so a refusal marks
  // something in any case.
  return refuse(atFault != fields.end() ? *atFault : fields.front(), problem->message);
}

// Clears the marks of a former check: the fields' and the species' cells'.
void ModelDialog::ClearMarks() {
  std::vector<QLineEdit*> edits = {DonorDegeneracy, AcceptorDegeneracy, FirstTemperature,
                                   TemperatureStep, LastTemperature};
  for (const CustomMaterialBox::Field& field : CustomMaterial->Fields()) {
    edits.push_back(field.edit);
  }
  for (const auto& [setting, field] : settingFields_) edits.push_back(field);
  for (QLineEdit* edit : edits) {
    edit->setProperty(kInvalid, false);
    edit->setStyleSheet(QString());
  }
  for (int row = 0; row < Species->rowCount(); ++row) {
    // Starts at column 1 because column 0 holds the kind's combo box, which is not marked.
    for (int column = 1; column <= 3; ++column) {
      // An empty value removes the cell's own background, so the table's normal colour returns.
      if (QTableWidgetItem* item = Species->item(row, column))
        item->setData(Qt::BackgroundRole, {});
    }
  }
}

// Each field read by itself and checked as the calculation checks its value, so that the box
// names the field: the first species', the table's settings', the grid's.
bool ModelDialog::CheckFieldsAlone() {
  // A field that shares its row carries its name as a property; one with a row to itself, such as
  // the first temperature, is named by that row's label.
  const auto label = [form = form_](QWidget* field) {
    if (const QVariant name = field->property(kFieldName); name.isValid()) return name.toString();
    const auto* text = qobject_cast<QLabel*>(form->labelForField(field));
    return text != nullptr ? text->text() : QString();
  };
  const std::string_view separator = separator_;
  const auto text = [](const QLineEdit* edit) { return edit->text().toStdString(); };
  // Each check gives the problem of its field as a value; a text that cannot be read at all is
  // the reader's exception.
  using Problem = std::optional<std::string>;
  // The species passed in has one entry replaced and the defaults elsewhere, so a problem can be
  // blamed on the field being checked. The name ends in 1 because these boxes hold the first donor
  // and acceptor.
  const auto checkFirst = [](const DopantSpecies& species, bool donor) -> Problem {
    const std::string name = Say(donor ? kDonorWord : kAcceptorWord) + " 1";
    if (const auto problem = DopantSpeciesProblem(species, name)) return problem->message;
    return std::nullopt;
  };
  const auto degeneracy = [&](const QLineEdit* edit, bool donor) {
    DopantSpecies species;
    species.degeneracy = ReadModelNumber(text(edit), separator);
    return checkFirst(species, donor);
  };
  const auto excited = [&](const QLineEdit* edit, bool donor) -> Problem {
    // An empty box means no excited state, so it must not reach the reader as a text to parse.
    if (edit->text().trimmed().isEmpty()) return std::nullopt;  // none
    DopantSpecies species;
    ReadExcitedState(text(edit), separator, species);
    return checkFirst(species, donor);
  };
  const auto settingNumber = [&](const ModelSetting& setting, const QLineEdit* edit) -> Problem {
    const double value = ReadModelNumber(text(edit), separator);
    // The text must be a number in any case; a further check of its value applies only to settings
    // that bring one.
    if (setting.numberProblem == nullptr) return std::nullopt;
    return setting.numberProblem(value);
  };
  ModelTexts grid;
  if (GridKind->currentIndex() != 0)
    grid.gridKind = GridKind->currentData().toString().toStdString();
  // The field that is disabled for this kind of grid is not checked, since Texts() does not write
  // it either.
  QLineEdit* const gridEnd = grid.gridKind ? LastTemperature : TemperatureStep;
  const auto temperatures = [&](ModelTexts alone) -> Problem {
    if (const std::optional<TemperatureGrid> read = ReadWindowGrid(alone, separator)) {
      // Called for the exception it may throw; the temperatures are not used.
      GridTemperatures(*read);
    }
    return std::nullopt;
  };
  // Two copies of the grid, each with only one temperature filled in, so that an error in one
  // cannot be blamed on the other field. Whether start and end fit together is left to the joint
  // check in CheckSettings().
  ModelTexts first = grid, end = grid;
  first.firstTemperature = text(FirstTemperature);
  (grid.gridKind ? end.lastTemperature : end.temperatureStep) = text(gridEnd);
  // Pairs each field with its check in the order they are reported. The functions refer to locals
  // of this method, so the list must not outlive the call.
  std::vector<std::pair<QLineEdit*, std::function<Problem()>>> fields = {
      {DonorDegeneracy, [&] { return degeneracy(DonorDegeneracy, true); }},
      {AcceptorDegeneracy, [&] { return degeneracy(AcceptorDegeneracy, false); }},
      {DonorExcited, [&] { return excited(DonorExcited, true); }},
      {AcceptorExcited, [&] { return excited(AcceptorExcited, false); }}};
  for (const auto& [setting, field] : settingFields_) {
    // Copies the pointers, because the loop's names end with each turn while the function runs
    // later.
    fields.emplace_back(field, [&settingNumber, setting = setting, field = field] {
      return settingNumber(*setting, field);
    });
  }
  fields.emplace_back(FirstTemperature, [&] { return temperatures(first); });
  fields.emplace_back(gridEnd, [&] { return temperatures(end); });
  // A problem that is returned and one that is thrown end up in the same variable, so both are
  // shown and marked alike. The first one ends the check.
  for (const auto& [edit, check] : fields) {
    Problem problem;
    try {
      problem = check();
    } catch (const Exception& error) {
      problem = error.ShownMessage();
    }
    if (problem) {
      ShowErrorMessage(label(edit) + QStringLiteral(": ") + QString::fromStdString(*problem));
      Mark(edit);
      return false;
    }
  }
  return true;
}

// Each further species: its cells read as numbers, then the species checked as the calculation
// checks it, named as the calculation names it (the first donor and acceptor are the boxes').
bool ModelDialog::CheckFurtherSpecies() {
  const std::string_view separator = separator_;
  // Counting starts at 1 for the species in the boxes and is raised before use. Rows of donor,
  // acceptor, donor are thus called donor 2, acceptor 2 and donor 3.
  std::size_t donors = 1, acceptors = 1;
  for (int row = 0; row < Species->rowCount(); ++row) {
    const auto* kind = qobject_cast<const QComboBox*>(Species->cellWidget(row, 0));
    const bool acceptor = kind != nullptr && kind->currentIndex() == 1;
    const std::size_t number = acceptor ? ++acceptors : ++donors;
    const auto refuse = [this, row](int column, const std::string& error) {
      ShowErrorMessage(tr("そのほかのドナー・アクセプタ %1 行目の %2")
                           .arg(row + 1)
                           .arg(Species->horizontalHeaderItem(column)->text()) +
                       QStringLiteral(": ") + QString::fromStdString(error));
      // An empty cell may have no item, and without one there is nothing to colour.
      if (Species->item(row, column) == nullptr)
        Species->setItem(row, column, new QTableWidgetItem);
      Species->item(row, column)->setBackground(kInvalidBackground);
      Species->setCurrentCell(row, column);
      return false;
    };
    // Indexed by table column, so slot 0, the kind, stays unused.
    double figures[4] = {};
    for (int column = 1; column <= 3; ++column) {
      try {
        figures[column] = ReadModelNumber(CellText(*Species, row, column).toStdString(), separator);
      } catch (const Exception& error) {
        return refuse(column, error.ShownMessage());
      }
    }
    DopantSpecies species;
    species.ionizationEnergy = figures[1];
    species.concentration = figures[2];
    species.degeneracy = figures[3];
    const std::string name =
        Say(acceptor ? kAcceptorWord : kDonorWord) + " " + std::to_string(number);
    if (const std::optional<SpeciesProblem> problem = DopantSpeciesProblem(species, name)) {
      // Leads the problem back to its cell; whatever is neither energy nor concentration is shown
      // in the degeneracy column.
      const int column = problem->figure == SpeciesFigure::Energy          ? 1
                         : problem->figure == SpeciesFigure::Concentration ? 2
                                                                           : 3;
      return refuse(column, problem->message);
    }
  }
  return true;
}

// Runs from the narrowest check to the widest and stops at the first failure, so the user sees one
// message at a time. Marks are cleared first, so that a corrected field does not stay coloured.
bool ModelDialog::CheckSettings() {
  ClearMarks();
  if (!CheckFieldsAlone()) return false;
  // The material's box is checked only while one of the user's materials is selected, as its
  // figures are not written otherwise.
  if (CustomSelected() && !CheckCustomFigures()) return false;
  if (!CheckFurtherSpecies()) return false;
  // Then everything together (the number of species, the gap over the grid).
  if (const std::optional<std::string> error = ModelError(Texts(), separator_)) {
    ShowErrorMessage(windowTitle() + QStringLiteral(": ") + QString::fromStdString(*error));
    return false;
  }
  return true;
}

// Gives null for a key that has no field in this window, so callers have to test the result.
QLineEdit* ModelDialog::SettingField(std::string_view key) const {
  for (const auto& [setting, field] : settingFields_) {
    if (setting->key == key) return field;
  }
  return nullptr;
}

// After a failed check the dialog stays open with its entries, so Texts() can be taken as checked
// once exec() returns Accepted.
void ModelDialog::accept() {
  if (CheckSettings()) QDialog::accept();
}
