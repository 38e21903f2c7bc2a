/*
 * Fits chosen parameters of a carrier model to measured data and shows the result with its
 * residuals. The start model is kept apart from the request the dialog was given; estimating from
 * the data replaces it, while a fit leaves it alone, so a second run starts from the same values.
 * Estimating and fitting both build their input from the ticked boxes and the Hall factor field. A
 * converged fit is stored, shown and from then on can be handed out through the Apply signal; a
 * failed or stopped one leaves the earlier result in place.
 */
#include "ui/fit_dialog.h"

#include <qcustomplot.h>

#include <QCheckBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <chrono>
#include <future>

#include "base/exceptions.h"
#include "base/messages.h"
#include "cli/calculation_options.h"
#include "results/decimal_separator.h"
#include "results/number_format.h"
#include "ui/message_boxes.h"

namespace {

// Every parameter of the model by name: dED1, ND1, dEA1, NA1, dED2, ND2, ...
std::vector<std::string> ParameterNames(const CarrierModel& model) {
  std::vector<std::string> names;
  // The longer list sets the loop's length and each side stops at its own end: one donor and two
  // acceptors give dED1, ND1, dEA1, NA1, dEA2, NA2.
  const std::size_t species = std::max(model.donors.size(), model.acceptors.size());
  for (std::size_t i = 1; i <= species; ++i) {
    const std::string n = std::to_string(i);
    if (i <= model.donors.size()) names.insert(names.end(), {"dED" + n, "ND" + n});
    if (i <= model.acceptors.size()) names.insert(names.end(), {"dEA" + n, "NA" + n});
  }
  return names;
}

// The value of a named parameter in the model, as the dialog shows it.
QString StartText(const CarrierModel& model, const std::string& name) {
  // Takes the name apart by position, so it must have the form ParameterNames gives. "dEA2" is an
  // energy, has 'A' at position 2 and the number 2, so it reads acceptors[1]; "ND1" has 'D' at
  // position 1 and reads donors[0].
  const bool energy = name.rfind("dE", 0) == 0;
  const bool donor = name[energy ? 2 : 1] == 'D';
  const std::size_t index = std::stoul(name.substr(energy ? 3 : 2)) - 1;
  const DopantSpecies& s = (donor ? model.donors : model.acceptors).at(index);
  return QString::fromStdString(
      energy ? ShortestText(s.ionizationEnergy, GetDecimalSeparator()) + " meV"
             : ShortestText(s.concentration, GetDecimalSeparator()) + " cm-3");
}

// Uses the parameter's own pattern, so that a value and its standard error are written alike.
QString Number(const FitParameter& p, double value) {
  return QString::fromStdString(FormatNumber(p.pattern, value, GetDecimalSeparator()));
}

}  // namespace

// The start model is copied from base_, not from the argument, which has been moved from by then;
// this needs base_ to be declared before start_ in the class.
FitDialog::FitDialog(FitRequest base, const QString& dataName, QWidget* parent)
    : QDialog(parent), base_(std::move(base)), start_(base_.model) {
  setWindowTitle(tr("フィッティング"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      new QLabel(tr("測定データ: %1 (%2 点, %3)")
                     .arg(dataName)
                     .arg(base_.data.T.size())
                     .arg(base_.data.carrier == MeasuredCarrier::Electrons ? QStringLiteral("n")
                                                                           : QStringLiteral("p")),
                 this));
  auto* grid = new QGridLayout;
  int column = 0, row = 0;
  for (const std::string& name : ParameterNames(base_.model)) {
    auto* box = new QCheckBox(this);
    // The object name is the key by which ShowStartValues and Request find the parameter again;
    // the visible text also holds the start value and changes with it.
    box->setObjectName(QString::fromStdString(name));
    // The first donor and the compensating acceptor are what a Hall curve usually decides.
    box->setChecked(name == "dED1" || name == "ND1" || name == "NA1");
    Parameters.push_back(box);
    grid->addWidget(box, row, column);
    // Names come in pairs of energy and concentration, so two columns put each species on one row.
    if (++column == 2) {
      column = 0;
      ++row;
    }
  }
  layout->addWidget(new QLabel(tr("当てはめるパラメータ (初期値)"), this));
  layout->addLayout(grid);
  auto* controls = new QHBoxLayout;
  controls->addWidget(new QLabel(tr("ホール係数 r_H"), this));
  HallFactor = new QLineEdit(QStringLiteral("1"), this);
  HallFactor->setMaximumWidth(80);
  controls->addWidget(HallFactor);
  EstimateButton = new QPushButton(tr("データから推定"), this);
  RunButton = new QPushButton(tr("実行"), this);
  ApplyButton = new QPushButton(tr("入力に反映"), this);
  // Stays disabled until ShowResult has a converged fit to offer.
  ApplyButton->setEnabled(false);
  auto* close = new QPushButton(tr("閉じる"), this);
  controls->addWidget(EstimateButton);
  controls->addWidget(RunButton);
  controls->addStretch();
  layout->addLayout(controls);

  Result = new QTableWidget(0, 5, this);
  Result->setHorizontalHeaderLabels(
      {tr("パラメータ"), tr("値"), tr("標準誤差"), tr("単位"), tr("備考")});
  Result->verticalHeader()->setVisible(false);
  Result->horizontalHeader()->setStretchLastSection(true);
  Result->setEditTriggers(QAbstractItemView::NoEditTriggers);
  layout->addWidget(Result);
  Summary = new QLabel(this);
  Summary->setWordWrap(true);
  layout->addWidget(Summary);
  Residuals = new QCustomPlot(this);
  Residuals->setMinimumHeight(170);
  Residuals->xAxis->setLabel(QStringLiteral("1000/T"));
  Residuals->yAxis->setLabel(tr("ln モデル - ln データ"));
  Residuals->addGraph();
  Residuals->graph(0)->setLineStyle(QCPGraph::lsNone);
  Residuals->graph(0)->setScatterStyle(
      QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(Qt::black, 1.2), Qt::white, 5));
  layout->addWidget(Residuals);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ApplyButton);
  buttons->addWidget(close);
  layout->addLayout(buttons);

  connect(EstimateButton, &QPushButton::clicked, this, [this] {
    try {
      // Request() and the estimate run before the assignment, so an exception from either leaves
      // the start values and their labels as they were.
      start_ = EstimateStartFromData(Request());
      ShowStartValues();
    } catch (const Exception& error) {
      ShowErrorMessage(error);
    }
  });
  connect(RunButton, &QPushButton::clicked, this, [this] { RunFit(); });
  connect(ApplyButton, &QPushButton::clicked, this, [this] {
    if (result_) emit Apply(result_->model);
  });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  // The boxes were made without text; this gives them their first labels.
  ShowStartValues();
  resize(560, 640);
}

void FitDialog::ShowStartValues() {
  for (QCheckBox* box : Parameters) {
    const std::string name = box->objectName().toStdString();
    box->setText(QStringLiteral("%1 (%2)").arg(box->objectName(), StartText(start_, name)));
  }
}

// Starts from the dialog's original request and replaces its model, parameter list and Hall
// factor. Both callers call it inside a try block, so an Exception from reading the field ends up
// in an error box.
FitRequest FitDialog::Request() const {
  FitRequest request = base_;
  request.model = start_;
  request.parameters.clear();
  for (const QCheckBox* box : Parameters) {
    if (box->isChecked()) request.parameters.push_back(box->objectName().toStdString());
  }
  request.hallFactor = ReadOptionNumber(HallFactor->text().toStdString(), GetDecimalSeparator());
  return request;
}

namespace {

// The fit runs beside the event loop; past half a second a progress box offers 中止.
FitResult RunBesideTheWindow(FitRequest request, QWidget* parent) {
  // Written by the window's thread and read by the fit's, hence atomic. It is declared before the
  // future, whose destructor waits for the thread, so the flag and the request outlive the fit
  // even if this function is left by an exception.
  std::atomic<bool> stop = false;
  request.keepGoing = [&stop] { return !stop.load(); };
  std::future<FitResult> fit =
      std::async(std::launch::async, [&request] { return FitModel(request); });
  QProgressDialog progress(FitDialog::tr("当てはめています..."), FitDialog::tr("中止"), 0, 0,
                           parent);
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(500);
  progress.setValue(0);  // starts the clock of the minimum duration
  // Cancelling only raises the flag; the loop below still waits for FitModel to return, and RunFit
  // then recognizes the stop by its reason.
  QObject::connect(&progress, &QProgressDialog::canceled, [&stop] { stop = true; });
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (fit.wait_for(std::chrono::seconds(0)) == std::future_status::ready) loop.quit();
  });
  poll.start(10);
  // A fit done within 50 ms returns without entering the loop. One that ends just after this check
  // is still noticed, because the timer first fires inside the loop and repeats every 10 ms.
  if (fit.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) loop.exec();
  // Rethrows here whatever the fit threw in its own thread, which lets RunFit catch it.
  return fit.get();
}

}  // namespace

bool FitDialog::RunFit() {
  try {
    FitResult result = RunBesideTheWindow(Request(), this);
    if (!result.converged) {
      // A stopped fit is told from one that did not converge only by its reason text, so this must
      // match the message FitModel gives for a stop.
      ShowErrorMessage(
          result.reason == Say(kFitStopped)
              ? tr("当てはめを中止しました")
              : tr("当てはめが収束しません: %1").arg(QString::fromStdString(result.reason)));
      return false;
    }
    result_ = std::move(result);
  } catch (const Exception& error) {
    ShowErrorMessage(error);
    return false;
  }
  ShowResult();
  return true;
}

// Needs result_ to be set; RunFit calls it just after storing a converged fit.
void FitDialog::ShowResult() {
  const FitResult& result = *result_;
  Result->setRowCount(static_cast<int>(result.parameters.size()));
  for (int row = 0; row < Result->rowCount(); ++row) {
    const FitParameter& p = result.parameters[static_cast<std::size_t>(row)];
    const QString cells[] = {QString::fromStdString(p.name), Number(p, p.value),
                             Number(p, p.standardError), QString::fromStdString(p.unit),
                             p.determined ? QString() : QString::fromStdString(p.note)};
    for (int column = 0; column < 5; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      if (!p.determined) item->setForeground(QColor(0xB0, 0x00, 0x00));
      // The table takes ownership of the item and deletes the one a previous fit left in that
      // cell.
      Result->setItem(row, column, item);
    }
  }
  Result->resizeColumnsToContents();
  const std::string_view separator = GetDecimalSeparator();
  Summary->setText(tr("chi2 = %1, 自由度 %2, RMS (ln) = %3, 反復 %4 回で収束")
                       .arg(QString::fromStdString(
                           FormatNumber(NumberPattern::Scientific, result.chi2, separator)))
                       .arg(result.degreesOfFreedom)
                       .arg(QString::fromStdString(FormatNumber(NumberPattern::FiveDecimals,
                                                                result.rmsLogResidual, separator)))
                       .arg(result.iterations));
  QVector<double> x, y;
  for (const FitRow& row : result.rows) {
    // At 300 K x is 3.33, and a model value twice the measured one gives y = ln 2, about 0.69. The
    // logarithms need both values to be positive.
    x.append(1000 / row.T);
    y.append(std::log(row.model) - std::log(row.data));
  }
  Residuals->graph(0)->setData(x, y);
  Residuals->rescaleAxes();
  // Centres the axis on zero with a margin, so that points above and below compare by eye:
  // residuals from -0.1 to 0.3 give a reach of 0.3 and an axis from -0.36 to 0.36. It reads the
  // range rescaleAxes has just set, so it must come after it.
  const double reach = std::max(std::abs(Residuals->yAxis->range().lower),
                                std::abs(Residuals->yAxis->range().upper));
  Residuals->yAxis->setRange(-1.2 * reach, 1.2 * reach);
  Residuals->replot();
  ApplyButton->setEnabled(true);
}
