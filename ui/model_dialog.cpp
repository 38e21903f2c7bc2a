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

namespace {

const QString kDonor = QStringLiteral("ドナー");
const QString kAcceptor = QStringLiteral("アクセプタ");
const QString kOne = QStringLiteral("1");
const QString kTen = QStringLiteral("10");

std::optional<std::string> UnlessDefault(const QString& text, const QString& fallback) {
  const QString trimmed = text.trimmed();
  if (trimmed == fallback) return std::nullopt;
  return text.toStdString();
}

QString CellText(const QTableWidget& table, int row, int column) {
  const QTableWidgetItem* item = table.item(row, column);
  return item != nullptr ? item->text() : QString();
}

}  // namespace

ModelDialog::ModelDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("モデル設定"));
  Material = new QComboBox(this);
  for (const ::Material& material : Materials()) {
    const QString name =
        QString::fromUtf8(material.name.data(), static_cast<int>(material.name.size()));
    Material->addItem(QString::fromStdString(MaterialLabel(material)), name);
  }
  StatisticsChoice = new QComboBox(this);
  StatisticsChoice->addItem(QStringLiteral("ボルツマン"), QStringLiteral("boltzmann"));
  StatisticsChoice->addItem(QStringLiteral("フェルミ・ディラック"), QStringLiteral("fermi-dirac"));
  DonorDegeneracy = new QLineEdit(kOne, this);
  AcceptorDegeneracy = new QLineEdit(kOne, this);
  FirstTemperature = new QLineEdit(kTen, this);
  TemperatureStep = new QLineEdit(kTen, this);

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
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(new QLabel(QStringLiteral("そのほかのドナー・アクセプタ"), this));
  layout->addWidget(Species);
  layout->addLayout(speciesButtons);
  layout->addWidget(buttons);
  resize(460, 420);
}

void ModelDialog::AddSpecies(bool donor, const QString& energy, const QString& concentration,
                             const QString& degeneracy) {
  const int row = Species->rowCount();
  Species->insertRow(row);
  auto* kind = new QComboBox(Species);
  kind->addItems({kDonor, kAcceptor});
  kind->setCurrentIndex(donor ? 0 : 1);
  Species->setCellWidget(row, 0, kind);
  Species->setItem(row, 1, new QTableWidgetItem(energy));
  Species->setItem(row, 2, new QTableWidgetItem(concentration));
  Species->setItem(row, 3, new QTableWidgetItem(degeneracy));
}

ModelTexts ModelDialog::Texts() const {
  ModelTexts texts;
  if (Material->currentIndex() > 0)
    texts.material = Material->currentData().toString().toStdString();
  if (StatisticsChoice->currentIndex() > 0) {
    texts.statistics = StatisticsChoice->currentData().toString().toStdString();
  }
  texts.gD = UnlessDefault(DonorDegeneracy->text(), kOne);
  texts.gA = UnlessDefault(AcceptorDegeneracy->text(), kOne);
  texts.firstTemperature = UnlessDefault(FirstTemperature->text(), kTen);
  texts.temperatureStep = UnlessDefault(TemperatureStep->text(), kTen);
  if (texts.firstTemperature || texts.temperatureStep) {
    texts.firstTemperature = FirstTemperature->text().toStdString();
    texts.temperatureStep = TemperatureStep->text().toStdString();
  }
  for (int row = 0; row < Species->rowCount(); ++row) {
    const auto* kind = qobject_cast<const QComboBox*>(Species->cellWidget(row, 0));
    const std::string species = (CellText(*Species, row, 1) + ':' + CellText(*Species, row, 2) +
                                 ':' + CellText(*Species, row, 3))
                                    .toStdString();
    (kind != nullptr && kind->currentIndex() == 1 ? texts.acceptors : texts.donors)
        .push_back(species);
  }
  return texts;
}

void ModelDialog::SetTexts(const ModelTexts& texts) {
  Material->setCurrentIndex(
      std::max(0, Material->findData(QString::fromStdString(texts.material.value_or("default")))));
  StatisticsChoice->setCurrentIndex(std::max(0, StatisticsChoice->findData(QString::fromStdString(
                                                    texts.statistics.value_or("boltzmann")))));
  DonorDegeneracy->setText(QString::fromStdString(texts.gD.value_or("1")));
  AcceptorDegeneracy->setText(QString::fromStdString(texts.gA.value_or("1")));
  FirstTemperature->setText(QString::fromStdString(texts.firstTemperature.value_or("10")));
  TemperatureStep->setText(QString::fromStdString(texts.temperatureStep.value_or("10")));
  Species->setRowCount(0);
  const auto add = [this](bool donor, const std::string& text) {
    QStringList fields = QString::fromStdString(text).split(QLatin1Char(':'));
    while (fields.size() < 3) fields << kOne;
    AddSpecies(donor, fields[0], fields[1], fields[2]);
  };
  for (const std::string& text : texts.donors) add(true, text);
  for (const std::string& text : texts.acceptors) add(false, text);
}
