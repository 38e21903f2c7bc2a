/*
 * Turns the text boxes and lists into a scan of one model input at one temperature, and draws the
 * result. SetModel stores the model, refills the input list and tries a scan at once; a user's
 * request comes through RunAsked. Both go to RunScanShown, which reads the boxes, computes the
 * lines and keeps them with their range and temperature. Redraw uses that kept set, so changing
 * the chart or its axis computes nothing again. The notice and the plot share one place, and one
 * is hidden when the other is shown.
 */
#include "ui/graph_window/scan_view.h"

#include <qcustomplot.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/exceptions.h"
#include "carrier/model_parameter.h"
#include "chart_drawing/chart_view.h"
#include "chart_drawing/keep_translated.h"
#include "chart_drawing/scan_chart.h"
#include "number_texts/number_parse.h"
#include "settings/calculation_options.h"
#include "settings/scan_options.h"
#include "texts/texts_messages.h"
#include "ui/app/message_boxes.h"
#include "ui/app/translated_list.h"

namespace {

// Looked up at each call rather than kept, so it comes in the language in use at that moment.
QString NoCalculationText() {
  return ScanView::tr("計算開始で計算したモデルの入力のひとつを、ひとつの温度で走査します");
}

QLineEdit* NumberBox(QWidget* parent, int width) {
  auto* box = new QLineEdit(parent);
  box->setMaximumWidth(width);
  return box;
}

// A text of the boxes in `separator`, as they are read.
QString Decimal(const char* text, const std::string& separator) {
  return QString::fromUtf8(text).replace(QLatin1Char('.'), QString::fromStdString(separator));
}

// The number a box holds, read with `separator`; a text that is not one is refused
// naming the box.
double BoxNumber(const QLineEdit& box, const QString& name, std::string_view separator) {
  try {
    return ParseDouble(box.text().toStdString(), separator);
  } catch (const Exception& error) {
    // Whatever kind of error the parser raises leaves here as EInvalidModel, with the box's name
    // in front of the parser's own message.
    throw EInvalidModel(name.toStdString() + ": " + error.ShownMessage());
  }
}

}  // namespace

ScanView::ScanView(QWidget* parent) : QWidget(parent) {
  Parameter = NewTranslatedList(this);
  Spacing = NewTranslatedList(this);
  // Two blank entries fix the indexes, 0 for even and 1 for geometric spacing; the code tests the
  // index and not the text, which changes with the language.
  Spacing->addItems({QString(), QString()});
  From = NumberBox(this, 80);
  To = NumberBox(this, 80);
  Count = NumberBox(this, 50);
  Count->setText(QStringLiteral("51"));
  TemperatureText = NumberBox(this, 70);
  TemperatureText->setText(QStringLiteral("300"));
  Chart = NewTranslatedList(this);
  Chart->addItems({QString(), QString()});
  LogValues = new QCheckBox(this);
  Run = new QPushButton(this);
  Plot = new QCustomPlot(this);
  Notice = new QLabel(this);
  Notice->setWordWrap(true);
  // In the plot's place it takes the plot's room, its text at the top: the controls above stay
  // where they are.
  Notice->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  Notice->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

  const Labels labels = LayOut();
  ConnectControls();
  // Gives the boxes their first range while the input list is still empty. The signals are
  // connected by now, but Redraw returns at once because no lines exist yet.
  SetRangeFor(QStringLiteral("ND1"));
  SetModel(std::nullopt);
  KeepTranslated(this, [labels, this] {
    Spacing->setItemText(0, tr("等間隔"));
    Spacing->setItemText(1, tr("等比"));
    Chart->setItemText(0, tr("フェルミ準位"));
    Chart->setItemText(1, tr("密度"));
    LogValues->setText(tr("横軸を対数目盛"));
    Run->setText(tr("走査"));
    labels.from->setText(tr("から"));
    labels.to->setText(tr("まで"));
    labels.count->setText(tr("点"));
    labels.temperature->setText(tr("温度"));
    labels.chart->setText(tr("グラフ"));
    // Without a model the notice is what stands in the view, so its text has to be set again along
    // with the labels.
    if (!model_) ShowNoticeInstead(NoCalculationText());
    Redraw();
  });
}

// The range's controls in a row, the chart's choice and 走査 below, then the notice and the
// chart; the labels, whose texts follow the language.
ScanView::Labels ScanView::LayOut() {
  Labels labels;
  auto* range = new QHBoxLayout;
  range->addWidget(Parameter);
  range->addWidget(Spacing);
  range->addWidget(From);
  labels.from = new QLabel(this);
  range->addWidget(labels.from);
  range->addWidget(To);
  labels.to = new QLabel(this);
  range->addWidget(labels.to);
  range->addWidget(Count);
  labels.count = new QLabel(this);
  range->addWidget(labels.count);
  range->addSpacing(8);
  labels.temperature = new QLabel(this);
  range->addWidget(labels.temperature);
  range->addWidget(TemperatureText);
  range->addWidget(new QLabel(QStringLiteral("K"), this));
  range->addStretch(1);
  auto* view = new QHBoxLayout;
  labels.chart = new QLabel(this);
  view->addWidget(labels.chart);
  view->addWidget(Chart);
  view->addWidget(LogValues);
  view->addStretch(1);
  view->addWidget(Run);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(2);
  layout->addLayout(range);
  layout->addLayout(view);
  layout->addWidget(Notice);
  layout->addWidget(Plot, 1);

  return labels;
}

void ScanView::ConnectControls() {
  // textActivated comes from a user's choice and not from code, so refilling the list in SetModel
  // does not reset the range. Choosing the entry already shown does fire it and puts the usual
  // range back.
  connect(Parameter, &QComboBox::textActivated, this, [this](const QString& name) {
    SetRangeFor(name);
    RunAsked();
  });
  // The axis follows the spacing the user picks, but can be switched separately afterwards. The
  // points themselves keep their old spacing until the next run.
  connect(Spacing, &QComboBox::activated, this,
          [this](int index) { LogValues->setChecked(index == 1); });
  connect(Chart, &QComboBox::currentIndexChanged, this, &ScanView::Redraw);
  connect(LogValues, &QCheckBox::toggled, this, &ScanView::Redraw);
  connect(Run, &QPushButton::clicked, this, &ScanView::RunAsked);
  for (QLineEdit* box : {From, To, Count, TemperatureText}) {
    connect(box, &QLineEdit::returnPressed, this, &ScanView::RunAsked);
  }
}

void ScanView::RunAsked() {
  try {
    RunScanShown();
  } catch (const Exception& error) {
    ShowErrorMessage(error);
  }
}

// A concentration from 1E+14 to 1E+19 cm-3 geometrically, an energy from 5 to 200 meV evenly.
void ScanView::SetRangeFor(const QString& name) {
  // A name that is not found counts as a concentration here; RunScanShown is where it is refused.
  const std::optional<ModelParameter> parameter = FindModelParameter(name.toStdString());
  const bool energy = parameter && parameter->energy;
  Spacing->setCurrentIndex(energy ? 0 : 1);
  // Written with the same chart separator that RunScanShown reads the boxes with, so the two must
  // stay in step.
  From->setText(energy ? QStringLiteral("5") : Decimal("1E+14", ChartSeparator(*Plot)));
  To->setText(energy ? QStringLiteral("200") : Decimal("1E+19", ChartSeparator(*Plot)));
  // Set here as well because changing the spacing list from code does not emit activated.
  LogValues->setChecked(!energy);
}

void ScanView::SetModel(std::optional<CarrierModel> model) {
  model_ = std::move(model);
  // The old lines belong to the previous model. Dropping them keeps Redraw from drawing them if
  // the scan below fails.
  lines_.reset();
  const bool shown = model_.has_value();
  for (QWidget* control : std::initializer_list<QWidget*>{Parameter, Spacing, From, To, Count,
                                                          TemperatureText, Chart, LogValues, Run}) {
    control->setEnabled(shown);
  }
  if (!shown) {
    ShowNoticeInstead(NoCalculationText());
    return;
  }
  // The inputs of this model: the first species' of each kind first, as the window names them.
  const QString chosen = Parameter->currentText();
  // Clearing and refilling moves the current index several times; listeners should not see those
  // passing states.
  const QSignalBlocker quiet(Parameter);
  Parameter->clear();
  // Runs to the longer of the two lists, with a check for each kind. Two donors and one acceptor
  // give ND1, NA1, dED1, dEA1, ND2, dED2.
  for (std::size_t i = 0; i < std::max(model_->donors.size(), model_->acceptors.size()); ++i) {
    const QString number = QString::number(i + 1);
    if (i < model_->donors.size()) Parameter->addItem(QStringLiteral("ND") + number);
    if (i < model_->acceptors.size()) Parameter->addItem(QStringLiteral("NA") + number);
    if (i < model_->donors.size()) Parameter->addItem(QStringLiteral("dED") + number);
    if (i < model_->acceptors.size()) Parameter->addItem(QStringLiteral("dEA") + number);
  }
  // An input that still exists stays chosen and keeps the range typed for it. Otherwise, as on the
  // first calculation, the first entry is current after the refill and gets its usual range.
  const int index = Parameter->findText(chosen);
  if (index >= 0) {
    Parameter->setCurrentIndex(index);
  } else if (Parameter->count() > 0) {
    SetRangeFor(Parameter->itemText(0));
  }
  // A new calculation: the scan shown again for it; what cannot be scanned is said in place of
  // the chart rather than in a box over the calculation.
  try {
    RunScanShown();
  } catch (const Exception& error) {
    ShowNoticeInstead(QString::fromStdString(error.ShownMessage()));
  }
}

void ScanView::RunScanShown() {
  if (!model_) return;
  const std::string separator = ChartSeparator(*Plot);
  const std::optional<ModelParameter> parameter =
      FindModelParameter(Parameter->currentText().toStdString());
  if (!parameter) {
    throw EInvalidModel(Say(kUnknownScanParameter, {Parameter->currentText().toStdString()}));
  }
  const double from = BoxNumber(*From, tr("走査の始めの値"), separator);
  const double to = BoxNumber(*To, tr("走査の終わりの値"), separator);
  const double count = BoxNumber(*Count, tr("走査の点の数"), separator);
  // The range also goes in as typed, for example "ND1 1E+14 … 1E+19", beside the parsed numbers.
  const ScanRange range =
      CheckedScanRange(*parameter, Spacing->currentIndex() == 1, from, to, count,
                       QStringLiteral("%1 %2 … %3")
                           .arg(Parameter->currentText(), From->text(), To->text())
                           .toStdString(),
                       Count->text().toStdString());
  // A blank box means the default temperature and is not an error, unlike a blank range or count
  // box.
  const double T = TemperatureText->text().trimmed().isEmpty()
                       ? kDefaultOneTemperature
                       : BoxNumber(*TemperatureText, tr("走査の温度"), separator);
  // Everything that can be refused comes before this assignment, so a failed run leaves the
  // previous lines, range and temperature together and the plot as it was.
  lines_ = ScanLinesOf(*model_, range, RunScan(*model_, range, T));
  range_ = range;
  T_ = T;
  Notice->setVisible(false);
  Plot->setVisible(true);
  Redraw();
}

// Takes the range and temperature of the last successful scan, not the boxes, which may have been
// edited since.
void ScanView::Redraw() {
  if (!lines_) return;
  ShowScan(*Plot, *lines_, range_, T_,
           Chart->currentIndex() == 1 ? ScanChart::Densities : ScanChart::FermiLevel,
           LogValues->isChecked());
}

// Redraw does not bring the plot back after this; a successful RunScanShown does.
void ScanView::ShowNoticeInstead(const QString& text) {
  Notice->setText(text);
  Notice->setVisible(true);
  Plot->setVisible(false);
}
