/*
 * Builds a small dialog that converts between silicon's resistivity and its dopant density, with
 * one button for each direction. The constructor makes the fields, connects the buttons and runs a
 * first conversion. A conversion reads one field and the chosen dopant, writes the other field and
 * leaves its outcome, or the error's text, in the note. Both directions share the same two fields
 * and the separator given at construction.
 */
#include "ui/dialogs/resistivity_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/exceptions.h"
#include "number_texts/number_format.h"
#include "number_texts/number_parse.h"
#include "transport/silicon_resistivity.h"
#include "ui/app/translated_list.h"

namespace {

::Dopant ChosenDopant(const QComboBox& box) {
  // Goes by the item's stored key, not its shown text, so a translated list changes nothing here.
  // Any key other than "boron", an empty one included, gives phosphorus.
  return box.currentData().toString() == QStringLiteral("boron") ? ::Dopant::Boron
                                                                 : ::Dopant::Phosphorus;
}

}  // namespace

ResistivityDialog::ResistivityDialog(std::string_view separator, QWidget* parent)
    : QDialog(parent), separator_(separator) {
  setWindowTitle(tr("シリコンの抵抗率と濃度"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(
      tr("23 °C のシリコンの抵抗率とドーパント密度 (ASTM F723, Thurber ら NBS SP 400-64)"), this));
  auto* form = new QFormLayout;
  Dopant = NewTranslatedList(this);
  Dopant->setObjectName(QStringLiteral("Dopant"));
  Dopant->addItem(tr("ボロン (p 型)"), QStringLiteral("boron"));
  Dopant->addItem(tr("リン (n 型)"), QStringLiteral("phosphorus"));
  // Written with separator_ because ToDensity reads this text back with the same separator.
  Resistivity = new QLineEdit(QString::fromStdString(ShortestText(10, separator_)), this);
  Resistivity->setObjectName(QStringLiteral("Resistivity"));
  Density = new QLineEdit(this);
  Density->setObjectName(QStringLiteral("Density"));
  auto* toDensity = new QPushButton(tr("密度を求める"), this);
  auto* toResistivity = new QPushButton(tr("抵抗率を求める"), this);
  auto* resistivityRow = new QHBoxLayout;
  resistivityRow->addWidget(Resistivity);
  resistivityRow->addWidget(toDensity);
  auto* densityRow = new QHBoxLayout;
  densityRow->addWidget(Density);
  densityRow->addWidget(toResistivity);
  form->addRow(tr("ドーパント"), Dopant);
  form->addRow(tr("抵抗率 ρ [Ω cm]"), resistivityRow);
  form->addRow(tr("ドーパント密度 N [cm⁻³]"), densityRow);
  layout->addLayout(form);
  Note = new QLabel(this);
  Note->setWordWrap(true);
  layout->addWidget(Note);
  layout->addWidget(new QLabel(tr("二つの向きは別々の当てはめで、厳密な逆ではありません (往復で "
                                  "ボロン 3 %、リン 4.5 % 以内)"),
                               this));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  connect(toDensity, &QPushButton::clicked, this, &ResistivityDialog::ToDensity);
  connect(toResistivity, &QPushButton::clicked, this, &ResistivityDialog::ToResistivity);
  // Has to come after the dopant list, both fields and the note exist, since it uses all four.
  ToDensity();  // both fields filled from the start
}

void ResistivityDialog::ToDensity() {
  // Parsing and conversion both finish before the first setText, so an exception from either
  // leaves Density as it was and changes only the note.
  try {
    const double rho = ParseDouble(Resistivity->text().toStdString(), separator_);
    const double N = SiliconDopantDensity(rho, ChosenDopant(*Dopant));
    Density->setText(QString::fromStdString(SignificantText(N, 4, separator_)));
    Note->setText(tr("抵抗率から密度を求めました"));
  } catch (const Exception& error) {
    Note->setText(QString::fromStdString(error.ShownMessage()));
  }
}

void ResistivityDialog::ToResistivity() {
  try {
    const double N = ParseDouble(Density->text().toStdString(), separator_);
    const double rho = SiliconResistivity(N, ChosenDopant(*Dopant));
    // Overwrites the typed resistivity with four significant digits. Converting there and back
    // therefore need not return the text first typed.
    Resistivity->setText(QString::fromStdString(SignificantText(rho, 4, separator_)));
    Note->setText(tr("密度から抵抗率を求めました"));
  } catch (const Exception& error) {
    Note->setText(QString::fromStdString(error.ShownMessage()));
  }
}
