/*
 * Builds the model settings dialog and translates between its widgets and a ModelTexts. SetTexts()
 * fills the widgets from such a value and Texts() collects it again, leaving out what equals the
 * default. OK runs CheckSettings(), which reads trial settings through ReadCalculationRequest()
 * and stops at the first failure, so one error box is shown per attempt. The widgets hold the only
 * copy of the state, and the layout order and combo box indexes set up in the constructor are
 * relied on by the other methods.
 */
#include "ui/model_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>

#include "base/exceptions.h"
#include "carrier/calculation_request.h"
#include "results/decimal_separator.h"
#include "ui/message_boxes.h"

namespace {

const QString kDonor = QStringLiteral("ドナー");
const QString kAcceptor = QStringLiteral("アクセプタ");
const QString kOne = QStringLiteral("1");
const QString kTen = QStringLiteral("10");

// The comparison is by trimmed text, not by number: " 10 " counts as the default "10" and gives
// nullopt, while "10.0" is returned. What is returned is the untrimmed text, and an emptied field
// comes back as an empty string, so it is read as typed instead of silently becoming the default.
std::optional<std::string> UnlessDefault(const QString& text, const QString& fallback) {
  const QString trimmed = text.trimmed();
  if (trimmed == fallback) return std::nullopt;
  return text.toStdString();
}

// QTableWidget gives a null item for a cell that never received one; such a cell reads as empty
// text.
QString CellText(const QTableWidget& table, int row, int column) {
  const QTableWidgetItem* item = table.item(row, column);
  return item != nullptr ? item->text() : QString();
}

const char* const kInvalid = "invalid";
const QColor kInvalidBackground(0xFF, 0xD6, 0xD6);

// Whether the settings in `texts` can be calculated with the start-up inputs: nothing when they
// can, else the error.
std::optional<std::string> ModelError(const ModelTexts& texts) {
  // The request itself is thrown away; only whether reading it throws matters. The separator is
  // fetched on every call, so the check follows the setting in force at that moment.
  try {
    ReadCalculationRequest(StartUpInputTexts(), texts, GetDecimalSeparator());
  } catch (const Exception& error) {
    return error.ShownMessage();
  }
  return std::nullopt;
}

}  // namespace

ModelDialog::ModelDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("モデル設定"));
  Material = new QComboBox(this);
  // The `::` is needed because inside the class `Material` means the combo box member, which hides
  // the type.
  for (const ::Material& material : Materials()) {
    const QString name =
        QString::fromUtf8(material.name.data(), static_cast<int>(material.name.size()));
    // The label is what the user sees; the name goes along as item data, which Texts() reads and
    // SetTexts() searches for. A label can therefore change without affecting the settings.
    Material->addItem(QString::fromStdString(MaterialLabel(material)), name);
  }
  StatisticsChoice = new QComboBox(this);
  StatisticsChoice->addItem(QStringLiteral("ボルツマン"), QStringLiteral("boltzmann"));
  StatisticsChoice->addItem(QStringLiteral("フェルミ・ディラック"), QStringLiteral("fermi-dirac"));
  DonorDegeneracy = new QLineEdit(kOne, this);
  AcceptorDegeneracy = new QLineEdit(kOne, this);
  FirstTemperature = new QLineEdit(kTen, this);
  TemperatureStep = new QLineEdit(kTen, this);

  // Column 0 holds a combo box as a cell widget, columns 1 to 3 hold ordinary text items. Code
  // that walks the cells therefore starts at column 1.
  Species = new QTableWidget(0, 4, this);
  Species->setHorizontalHeaderLabels({QStringLiteral("種類"), QStringLiteral("ΔE[meV]"),
                                      QStringLiteral("N[cm-3]"), QStringLiteral("g")});
  Species->verticalHeader()->setVisible(false);
  Species->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  auto* add = new QPushButton(QStringLiteral("追加"), this);
  auto* remove = new QPushButton(QStringLiteral("削除"), this);
  connect(add, &QPushButton::clicked, this,
          [this] { AddSpecies(true, QStringLiteral("45"), QStringLiteral("1e15"), kOne); });
  connect(remove, &QPushButton::clicked, this, [this] {
    // currentRow() is -1 when no cell is current, for example in an empty table.
    if (Species->currentRow() >= 0) Species->removeRow(Species->currentRow());
  });

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("材料"), Material);
  form->addRow(QStringLiteral("統計"), StatisticsChoice);
  form->addRow(QStringLiteral("ドナー 1 の縮退度 gD"), DonorDegeneracy);
  form->addRow(QStringLiteral("アクセプタ 1 の縮退度 gA"), AcceptorDegeneracy);
  form->addRow(QStringLiteral("最初の温度 [K]"), FirstTemperature);
  form->addRow(QStringLiteral("温度の刻み [K] (100 点)"), TemperatureStep);
  auto* speciesButtons = new QHBoxLayout;
  speciesButtons->addWidget(add);
  speciesButtons->addWidget(remove);
  speciesButtons->addStretch();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
  // accept() is virtual, so this connection reaches ModelDialog::accept() and its check, not the
  // plain QDialog version.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  // The form has to stay the first item of this layout: CheckSettings() fetches it with itemAt(0)
  // to find the label of a field.
  layout->addLayout(form);
  layout->addWidget(new QLabel(QStringLiteral("そのほかのドナー・アクセプタ"), this));
  layout->addWidget(Species);
  layout->addLayout(speciesButtons);
  layout->addWidget(buttons);
  resize(460, 420);
}

// Appends one row. The table takes ownership of the combo box and the items, so removing the row
// also disposes of them.
void ModelDialog::AddSpecies(bool donor, const QString& energy, const QString& concentration,
                             const QString& degeneracy) {
  const int row = Species->rowCount();
  Species->insertRow(row);
  auto* kind = new QComboBox(Species);
  kind->addItems({kDonor, kAcceptor});
  // Index 0 is a donor and 1 an acceptor; Texts() and CheckSettings() test for index 1, so the
  // order of the two entries must not change.
  kind->setCurrentIndex(donor ? 0 : 1);
  Species->setCellWidget(row, 0, kind);
  Species->setItem(row, 1, new QTableWidgetItem(energy));
  Species->setItem(row, 2, new QTableWidgetItem(concentration));
  Species->setItem(row, 3, new QTableWidgetItem(degeneracy));
}

ModelTexts ModelDialog::Texts() const {
  ModelTexts texts;
  // The first entry stands for the fixed model and leaves the setting unset; so does -1, the index
  // of an empty combo box.
  if (Material->currentIndex() > 0)
    texts.material = Material->currentData().toString().toStdString();
  if (StatisticsChoice->currentIndex() > 0) {
    texts.statistics = StatisticsChoice->currentData().toString().toStdString();
  }
  texts.gD = UnlessDefault(DonorDegeneracy->text(), kOne);
  texts.gA = UnlessDefault(AcceptorDegeneracy->text(), kOne);
  texts.firstTemperature = UnlessDefault(FirstTemperature->text(), kTen);
  texts.temperatureStep = UnlessDefault(TemperatureStep->text(), kTen);
  // The grid's two values are set together or not at all. With a first temperature of 20 and the
  // step left at 10, only the first is set above; this step adds "10" for the other.
  if (texts.firstTemperature || texts.temperatureStep) {
    texts.firstTemperature = FirstTemperature->text().toStdString();
    texts.temperatureStep = TemperatureStep->text().toStdString();
  }
  for (int row = 0; row < Species->rowCount(); ++row) {
    const auto* kind = qobject_cast<const QComboBox*>(Species->cellWidget(row, 0));
    // A row becomes one text of the form energy:concentration:degeneracy, so a freshly added row
    // gives "45:1e15:1". The cells are not checked here.
    const std::string species = (CellText(*Species, row, 1) + ':' + CellText(*Species, row, 2) +
                                 ':' + CellText(*Species, row, 3))
                                    .toStdString();
    (kind != nullptr && kind->currentIndex() == 1 ? texts.acceptors : texts.donors)
        .push_back(species);
  }
  return texts;
}

void ModelDialog::SetTexts(const ModelTexts& texts) {
  // findData() returns -1 for a name that is not in the list; max() turns that into the first
  // entry instead of an empty selection.
  Material->setCurrentIndex(
      std::max(0, Material->findData(QString::fromStdString(texts.material.value_or("default")))));
  StatisticsChoice->setCurrentIndex(std::max(0, StatisticsChoice->findData(QString::fromStdString(
                                                    texts.statistics.value_or("boltzmann")))));
  DonorDegeneracy->setText(QString::fromStdString(texts.gD.value_or("1")));
  AcceptorDegeneracy->setText(QString::fromStdString(texts.gA.value_or("1")));
  FirstTemperature->setText(QString::fromStdString(texts.firstTemperature.value_or("10")));
  TemperatureStep->setText(QString::fromStdString(texts.temperatureStep.value_or("10")));
  // Drops the rows already shown, which would otherwise remain above the new ones.
  Species->setRowCount(0);
  // Splits a species text back into its cells and fills missing trailing fields with "1":
  // "45:1e15" gives the cells 45, 1e15 and 1.
  const auto add = [this](bool donor, const std::string& text) {
    QStringList fields = QString::fromStdString(text).split(QLatin1Char(':'));
    while (fields.size() < 3) fields << kOne;
    AddSpecies(donor, fields[0], fields[1], fields[2]);
  };
  // Donors are added before acceptors, so rows that were mixed when Texts() read them come back
  // grouped by kind, with the order inside each kind kept.
  for (const std::string& text : texts.donors) add(true, text);
  for (const std::string& text : texts.acceptors) add(false, text);
}

// A further species' text with `cell` in that column and valid values in the others, so that an
// error names the column.
QString ModelDialog::SpeciesText(int column, const QString& cell) {
  QStringList fields;
  // Entry 0 is a placeholder for the combo box column, so that table columns index the array
  // directly. Column 2 with the cell "x" gives "45:x:1".
  const QString defaults[] = {QString(), QStringLiteral("45"), QStringLiteral("1e15"), kOne};
  for (int other = 1; other <= 3; ++other) fields << (other == column ? cell : defaults[other]);
  return fields.join(QLatin1Char(':'));
}

// Clears the old marks, then tries the line edits, the species cells and finally the whole,
// returning at the first failure. The order matters: a bad single value would also fail the
// combined check, whose box can only name the window.
bool ModelDialog::CheckSettings() {
  for (QLineEdit* edit : {DonorDegeneracy, AcceptorDegeneracy, FirstTemperature, TemperatureStep}) {
    edit->setProperty(kInvalid, false);
    edit->setStyleSheet(QString());
  }
  for (int row = 0; row < Species->rowCount(); ++row) {
    for (int column = 1; column <= 3; ++column) {
      // An empty variant removes the background set by an earlier failure, so the view's own
      // colour returns.
      if (QTableWidgetItem* item = Species->item(row, column))
        item->setData(Qt::BackgroundRole, {});
    }
  }
  // Each field alone first, the others at their defaults, so that the box names the field.
  const auto fails = [](const QString& name, const ModelTexts& texts) {
    // Has a side effect: on failure it also shows the box, and returns true only after the user
    // has dismissed it.
    const std::optional<std::string> error = ModelError(texts);
    if (error) ShowErrorMessage(name + QStringLiteral(": ") + QString::fromStdString(*error));
    return error.has_value();
  };
  const auto form = qobject_cast<QFormLayout*>(layout()->itemAt(0)->layout());
  const auto label = [form](QWidget* field) {
    const auto* text = qobject_cast<QLabel*>(form->labelForField(field));
    return text != nullptr ? text->text() : QString();
  };
  // Pairs each line edit with a setter for its part of ModelTexts, so that one loop can test them
  // all.
  const std::pair<QLineEdit*, std::function<void(ModelTexts&, std::string)>> fields[] = {
      {DonorDegeneracy, [](ModelTexts& t, std::string v) { t.gD = std::move(v); }},
      {AcceptorDegeneracy, [](ModelTexts& t, std::string v) { t.gA = std::move(v); }},
      {FirstTemperature,
       [](ModelTexts& t, std::string v) {
         // The partner value is set explicitly to its default, keeping the two temperatures paired
         // as Texts() does. A failure then points at the value under test.
         t.firstTemperature = std::move(v);
         t.temperatureStep = std::string("10");
       }},
      {TemperatureStep, [](ModelTexts& t, std::string v) {
         t.firstTemperature = std::string("10");
         t.temperatureStep = std::move(v);
       }}};
  for (const auto& [edit, set] : fields) {
    // A new object for each field, so nothing from the field tested before can cause this one's
    // error.
    ModelTexts texts;
    set(texts, edit->text().toStdString());
    if (fails(label(edit), texts)) {
      edit->setProperty(kInvalid, true);
      edit->setStyleSheet(QStringLiteral("background-color: %1;").arg(kInvalidBackground.name()));
      // Puts the cursor in the bad field with its text selected, ready to be typed over.
      edit->setFocus();
      edit->selectAll();
      return false;
    }
  }
  for (int row = 0; row < Species->rowCount(); ++row) {
    const auto* kind = qobject_cast<const QComboBox*>(Species->cellWidget(row, 0));
    // The kind decides the list the trial species goes into, by the same rule as in Texts(): a
    // missing combo box means a donor.
    const bool acceptor = kind != nullptr && kind->currentIndex() == 1;
    for (int column = 1; column <= 3; ++column) {
      ModelTexts texts;
      (acceptor ? texts.acceptors : texts.donors)
          .push_back(SpeciesText(column, CellText(*Species, row, column)).toStdString());
      // Rows are counted from 1 for the user, and the column's name is taken from the heading, so
      // row index 0, column 3 is named as row 1, g.
      const QString name = QStringLiteral("そのほかのドナー・アクセプタ %1 行目の %2")
                               .arg(row + 1)
                               .arg(Species->horizontalHeaderItem(column)->text());
      if (fails(name, texts)) {
        // A cell without an item reads as empty and can fail, but has nothing to carry the colour,
        // so an item is created first.
        if (Species->item(row, column) == nullptr)
          Species->setItem(row, column, new QTableWidgetItem);
        Species->item(row, column)->setBackground(kInvalidBackground);
        Species->setCurrentCell(row, column);
        return false;
      }
    }
  }
  // Then everything together (the number of species, the gap over the grid).
  return !fails(windowTitle(), Texts());
}

void ModelDialog::accept() {
  // Without the base call the dialog does not close, which keeps the typed values in place for
  // correction.
  if (CheckSettings()) QDialog::accept();
}
