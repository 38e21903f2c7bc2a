/*
 * Asks for what a measured-data file's heading leaves open: the meaning of its columns, the
 * sample's figures, or both. AskHowToReadMeasuredData inspects the text and opens the dialog only
 * if something is missing, then turns the answers into a heading and a geometry. NeededSample() is
 * the one place that decides which figures count; the visible rows, the check on OK and the
 * reading all follow it, so a hidden box cannot cause an error. OK reads the boxes once as a
 * check, and the caller reads them again after the dialog closes.
 */
#include "ui/dialogs/measured_columns_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "base/exceptions.h"
#include "fit/measured_data.h"
#include "ui/app/message_boxes.h"
#include "ui/app/translated_list.h"

namespace {

// Runs parallel to the labels in the constructor, which pairs them by index: entry 4, RH_cm3C,
// belongs to the label for R_H in cm³/C. Reordering one list alone would read the data in another
// unit than the one the user chose.
constexpr const char* kValueHeadings[] = {"n_cm3",   "p_cm3",  "n_m3", "p_m3",
                                          "RH_cm3C", "RH_m3C", "VH_V", "VH_mV"};

}  // namespace

MeasuredColumnsDialog::MeasuredColumnsDialog(std::size_t columns, bool askColumns,
                                             SampleFigures headingNeeds, std::string_view separator,
                                             QWidget* parent)
    : QDialog(parent),
      columns_(columns),
      askColumns_(askColumns),
      headingNeeds_(headingNeeds),
      separator_(separator) {
  setWindowTitle(tr("測定データの列"));
  auto* layout = new QVBoxLayout(this);
  auto* columnsForm = new QFormLayout;
  Temperature = NewTranslatedList(this);
  Temperature->setObjectName(QStringLiteral("Temperature"));
  Temperature->addItem(tr("温度 [K]"), QStringLiteral("T_K"));
  Temperature->addItem(tr("温度 [°C]"), QStringLiteral("T_C"));
  Value = NewTranslatedList(this);
  Value->setObjectName(QStringLiteral("Value"));
  const QString values[] = {tr("電子密度 n [cm⁻³]"),      tr("正孔密度 p [cm⁻³]"),
                            tr("電子密度 n [m⁻³]"),       tr("正孔密度 p [m⁻³]"),
                            tr("ホール係数 R_H [cm³/C]"), tr("ホール係数 R_H [m³/C]"),
                            tr("ホール電圧 V_H [V]"),     tr("ホール電圧 V_H [mV]")};
  for (std::size_t i = 0; i < std::size(kValueHeadings); ++i) {
    Value->addItem(values[i], QString::fromLatin1(kValueHeadings[i]));
  }
  columnsForm->addRow(tr("1 列目"), Temperature);
  columnsForm->addRow(tr("2 列目"), Value);
  // A third column can only be the relative uncertainty, so it is stated and not offered as a
  // choice.
  if (columns_ == 3)
    columnsForm->addRow(tr("3 列目"), new QLabel(tr("相対不確かさ sigma_rel"), this));
  auto* columnsBox = new QWidget(this);
  columnsBox->setLayout(columnsForm);
  // The two lists exist even when they are hidden, and then still hold a selection; NeededSample()
  // looks at askColumns_ so that this selection has no effect.
  columnsBox->setVisible(askColumns);
  if (askColumns) {
    layout->addWidget(new QLabel(
        tr("このファイルの見出しからは、各列の内容と単位が分かりません。選んでください。"), this));
  }
  layout->addWidget(columnsBox);

  sample_ = new QWidget(this);
  // The sample has a form of its own, so that it can be hidden as a whole or row by row.
  sampleForm_ = new QFormLayout(sample_);
  sampleForm_->setContentsMargins(0, 0, 0, 0);
  Current = new QLineEdit(QStringLiteral("1mA"), sample_);
  Field = new QLineEdit(QStringLiteral("0.5T"), sample_);
  Thickness = new QLineEdit(QStringLiteral("500um"), sample_);
  Length = new QLineEdit(QStringLiteral("5mm"), sample_);
  Width = new QLineEdit(QStringLiteral("1mm"), sample_);
  sampleForm_->addRow(new QLabel(tr("試料: R_H = V_H d / (I B), ρ = V w d / (I L)"), sample_));
  sampleForm_->addRow(tr("電流 I (A, mA, uA)"), Current);
  sampleForm_->addRow(tr("磁場 B (T, mT)"), Field);
  sampleForm_->addRow(tr("厚さ d (m, cm, mm, um)"), Thickness);
  sampleForm_->addRow(tr("端子の間の長さ L (m, cm, mm, um)"), Length);
  sampleForm_->addRow(tr("幅 w (m, cm, mm, um)"), Width);
  layout->addWidget(sample_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  connect(Value, &QComboBox::currentIndexChanged, this, [this] { ShowSampleRows(); });
  // The entries were added before the signal was connected, so the rows for the starting choice
  // have to be set here.
  ShowSampleRows();
}

// Hides the whole block when no figure is needed, else shows just the needed rows; setRowVisible
// takes the label along with its box. With VH_mV chosen and no needs from the heading, I, B and d
// appear while L and w stay hidden.
void MeasuredColumnsDialog::ShowSampleRows() {
  const SampleFigures needs = NeededSample();
  sample_->setVisible(needs.Any());
  for (const auto& [box, shown] : {std::pair{Current, needs.current},
                                   {Field, needs.field},
                                   {Thickness, needs.thickness},
                                   {Length, needs.length},
                                   {Width, needs.width}}) {
    sampleForm_->setRowVisible(box, shown);
  }
}

// Starts from the heading's needs and only adds to them: a Hall voltage chosen in the list brings
// in current, field and thickness.
SampleFigures MeasuredColumnsDialog::NeededSample() const {
  SampleFigures needs = headingNeeds_;
  if (askColumns_ && IsHallVoltageHeading(Value->currentData().toString().toStdString())) {
    needs.current = needs.field = needs.thickness = true;
  }
  return needs;
}

// Joins the entries' data and not their labels, so the result does not depend on the language. °C
// with R_H in cm³/C and three columns gives "T_C RH_cm3C sigma_rel".
std::string MeasuredColumnsDialog::Heading() const {
  std::string heading = Temperature->currentData().toString().toStdString() + ' ' +
                        Value->currentData().toString().toStdString();
  if (columns_ == 3) heading += " sigma_rel";
  return heading;
}

HallGeometry MeasuredColumnsDialog::Geometry() const {
  const auto read = [separator = std::string_view(separator_)](
                        const QLineEdit* box, GeometryQuantity quantity, const QString& name) {
    try {
      return ReadGeometryQuantity(box->text().toStdString(), quantity, "", separator);
    } catch (const Exception&) {
      // The reader's own error does not say which box it concerns, so it is replaced by one with
      // the box's name and text.
      throw EInvalidModel(tr("%1 は正の数に単位を付けたものにしてください: %2")
                              .arg(name, box->text())
                              .toStdString());
    }
  };
  const SampleFigures needs = NeededSample();
  HallGeometry sample;
  if (needs.current) sample.current = read(Current, GeometryQuantity::Current, tr("電流 I"));
  if (needs.field) sample.field = read(Field, GeometryQuantity::Field, tr("磁場 B"));
  if (needs.thickness) {
    sample.thickness = read(Thickness, GeometryQuantity::Thickness, tr("厚さ d"));
  }
  // Length and width are read as a Thickness because all three are lengths in the same units (m,
  // cm, mm, um).
  if (needs.length) sample.length = read(Length, GeometryQuantity::Thickness, tr("長さ L"));
  if (needs.width) sample.width = read(Width, GeometryQuantity::Thickness, tr("幅 w"));
  return sample;
}

// Calls Geometry() just for its exception and drops the result. After a failure the dialog stays
// open with the texts as they were typed.
void MeasuredColumnsDialog::accept() {
  if (NeedsSample()) {
    try {
      Geometry();
    } catch (const Exception& error) {
      ShowErrorMessage(error);
      return;
    }
  }
  QDialog::accept();
}

// Has three outcomes: an empty reading when nothing needs asking, a filled one after OK, and
// nullopt when the user cancels. A caller must tell the empty reading from nullopt, since only the
// latter means to stop.
std::optional<MeasuredReading> AskHowToReadMeasuredData(const std::string& text,
                                                        std::string_view separator,
                                                        QWidget* parent) {
  const MeasuredLayout layout = MeasuredLayoutOf(text);
  // With no data columns there is nothing to name, so that question is skipped.
  const bool askColumns = layout.columns > 0 && !NamesMeasuredColumns(layout.heading);
  const SampleFigures needs = SampleFiguresOf(layout.heading);
  if (!askColumns && !needs.Any()) return MeasuredReading{};
  MeasuredColumnsDialog dialog(layout.columns, askColumns, needs, separator, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  MeasuredReading reading;
  if (askColumns) reading.heading = dialog.Heading();
  // Asks the dialog and not `needs`, because choosing a Hall voltage can add figures that the
  // file's heading did not call for.
  if (dialog.NeedsSample()) reading.geometry = dialog.Geometry();
  return reading;
}
