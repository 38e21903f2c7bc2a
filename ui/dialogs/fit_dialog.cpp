#include "ui/dialogs/fit_dialog.h"

#include <qcustomplot.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cmath>
#include <exception>

#include "base/exceptions.h"
#include "carrier/model_parameter.h"
#include "chart_drawing/legend_placement.h"
#include "fit/fit_messages.h"
#include "fit/hall.h"
#include "number_texts/number_format.h"
#include "settings/calculation_options.h"
#include "ui/app/message_boxes.h"
#include "ui/app/screen_size.h"
#include "ui/dialogs/fit_settings.h"

namespace {

// Every parameter the fit can free, by name: the model's dED1, ND1, dEA1, NA1, dED2, ND2, ...;
// then those beside the model's inputs (ExtraFitParameterNames).
std::vector<std::string> ParameterNames(const CarrierModel& model, bool hall, bool joint) {
  std::vector<std::string> names;
  const std::size_t species = std::max(model.donors.size(), model.acceptors.size());
  for (std::size_t i = 1; i <= species; ++i) {
    const std::string n = std::to_string(i);
    if (i <= model.donors.size()) names.insert(names.end(), {"dED" + n, "ND" + n});
    if (i <= model.acceptors.size()) names.insert(names.end(), {"dEA" + n, "NA" + n});
  }
  for (std::string& extra : ExtraFitParameterNames(hall, joint)) names.push_back(std::move(extra));
  return names;
}

// The parameters a fit starts with checked: what a density curve, or a Hall curve through its
// sign reversal, usually decides (with the conductivity, the mobilities too).
bool CheckedAtFirst(const std::string& name, bool hall) {
  const bool mobility = name == "mu_n300" || name == "k_n" || name == "mu_p300" || name == "k_p";
  return hall ? name == "ND1" || name == "NA1" || name == "b" || mobility
              : name == "dED1" || name == "ND1" || name == "NA1";
}

// The value of a named parameter of the model, as the dialog shows it.
QString StartText(const CarrierModel& model, const std::string& name, std::string_view separator) {
  // Eg0 is taken out first, as its 0 would be read as a species number below. rH and b must not
  // come here, since std::stoul throws on a name without digits; ShowStartValues answers them from
  // their text boxes.
  if (name == "Eg0") {
    return QString::fromStdString(SignificantText(model.material.Eg0, 6, separator) + " eV");
  }
  // An energy name is one letter longer in front: in dED2 the kind is at position 2 and the number
  // starts at 3, in NA1 they are at 1 and 2. So dED2 reads donors.at(1) and NA1 reads
  // acceptors.at(0).
  const bool energy = name.rfind("dE", 0) == 0;
  const bool donor = name[energy ? 2 : 1] == 'D';
  const std::size_t index = std::stoul(name.substr(energy ? 3 : 2)) - 1;
  const DopantSpecies& s = (donor ? model.donors : model.acceptors).at(index);
  // At most six significant digits, however many an estimate from the data carries.
  const double value = energy ? s.ionizationEnergy : s.concentration;
  return QString::fromStdString(SignificantText(value, 6, separator) + (energy ? " meV" : " cm-3"));
}

QString Number(const FitParameter& p, double value, std::string_view separator) {
  return QString::fromStdString(FormatNumber(p.pattern, value, separator));
}

}  // namespace

FitDialog::FitDialog(FitRequest base, const QString& dataName, std::string_view separator,
                     QWidget* parent)
    : QDialog(parent), base_(std::move(base)), separator_(separator), start_(base_.model) {
  setWindowTitle(tr("フィッティング"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      new QLabel(tr("測定データ: %1 (%2 点, %3)")
                     .arg(dataName)
                     .arg(base_.data.T.size())
                     .arg(base_.data.Joint()  ? QStringLiteral("R_H, σ")
                          : base_.data.Hall() ? QStringLiteral("R_H")
                          : base_.data.carrier == MeasuredCarrier::Electrons ? QStringLiteral("n")
                                                                             : QStringLiteral("p")),
                 this));
  const bool hall = base_.data.Hall();
  AddParameterBoxes(*layout, hall);
  AddControls(*layout, hall);
  AddResultViews(*layout, hall);
  ConnectButtons();
  ShowStartValues();
  // Its tables and the residuals' chart give up height first; the buttons stay on the screen.
  resize(SizeOnScreen({560, 640}, minimumSizeHint(), parent));
}

// A box for each parameter the fit can free, two a row, checked as a fit usually starts.
void FitDialog::AddParameterBoxes(QVBoxLayout& layout, bool hall) {
  auto* grid = new QGridLayout;
  int column = 0, row = 0;
  for (const std::string& name : ParameterNames(base_.model, hall, base_.data.Joint())) {
    auto* box = new QCheckBox(this);
    box->setObjectName(QString::fromStdString(name));
    box->setChecked(CheckedAtFirst(name, hall));
    Parameters.push_back(box);
    grid->addWidget(box, row, column);
    if (++column == 2) {
      column = 0;
      ++row;
    }
  }
  layout.addWidget(new QLabel(tr("当てはめるパラメータ (初期値)"), this));
  layout.addLayout(grid);
}

// The fit's settings (the fields of their table), データから推定 and 実行; and the buttons below.
void FitDialog::AddControls(QVBoxLayout& layout, bool hall) {
  auto* controls = new QHBoxLayout;
  // The fit's settings, each after its label; one only Hall coefficients use is shown for them.
  for (const FitSetting& setting : FitSettingTable()) {
    const bool joint = base_.data.Joint();
    const bool shown = (hall || !setting.hallOnly) && (joint || !setting.jointOnly) &&
                       !(joint && setting.notJoint);
    QLabel* label = shown ? new QLabel(QString::fromUtf8(Say(setting.windowLabel)), this) : nullptr;
    auto* field = new QLineEdit(QString::fromUtf8(setting.start), this);
    field->setObjectName(QString::fromUtf8(setting.key));
    field->setMaximumWidth(setting.windowWidth);
    if (setting.windowKeepsWidth) field->setMinimumWidth(setting.windowWidth);
    field->setToolTip(QString::fromUtf8(Say(setting.windowTip)));
    settingFields_.emplace_back(&setting, field);
    if (shown) {
      controls->addWidget(label);
      controls->addWidget(field);
    } else {
      field->hide();
    }
  }
  EstimateButton = new QPushButton(tr("データから推定"), this);
  RunButton = new QPushButton(tr("実行"), this);
  ApplyButton = new QPushButton(tr("入力に反映"), this);
  ApplyButton->setEnabled(false);
  CloseButton = new QPushButton(tr("閉じる"), this);
  controls->addWidget(EstimateButton);
  // The estimate reads the slope of a density; a Hall curve needs start values given.
  EstimateButton->setEnabled(!hall);
  controls->addWidget(RunButton);
  controls->addStretch();
  layout.addLayout(controls);
}

// The parameters' table, the summary and the residuals' chart, then 入力に反映 and 閉じる.
void FitDialog::AddResultViews(QVBoxLayout& layout, bool hall) {
  Result = new QTableWidget(0, 5, this);
  Result->setHorizontalHeaderLabels(
      {tr("パラメータ"), tr("値"), tr("標準誤差"), tr("単位"), tr("備考")});
  Result->verticalHeader()->setVisible(false);
  Result->horizontalHeader()->setStretchLastSection(true);
  Result->setEditTriggers(QAbstractItemView::NoEditTriggers);
  layout.addWidget(Result);
  Summary = new QLabel(this);
  Summary->setWordWrap(true);
  layout.addWidget(Summary);
  Residuals = new QCustomPlot(this);
  Residuals->setMinimumHeight(170);
  Residuals->xAxis->setLabel(QStringLiteral("1000/T"));
  Residuals->yAxis->setLabel(hall ? tr("(モデル - データ) / σ") : tr("ln モデル - ln データ"));
  Residuals->addGraph();
  Residuals->graph(0)->setLineStyle(QCPGraph::lsNone);
  Residuals->graph(0)->setScatterStyle(
      QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(Qt::black, 1.2), Qt::white, 5));
  // With the conductivity: its residuals too, filled, and a legend that tells the two apart.
  if (base_.data.Joint()) {
    Residuals->graph(0)->setName(QStringLiteral("R_H"));
    QCPGraph* conductivity = Residuals->addGraph();
    conductivity->setName(tr("ln σ"));
    conductivity->setLineStyle(QCPGraph::lsNone);
    const QColor blue(0x00, 0x72, 0xB2);
    conductivity->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, blue, blue, 5));
    Residuals->legend->setVisible(true);
  }
  layout.addWidget(Residuals);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ApplyButton);
  buttons->addWidget(CloseButton);
  layout.addLayout(buttons);
}

void FitDialog::ConnectButtons() {
  connect(EstimateButton, &QPushButton::clicked, this, [this] {
    try {
      start_ = EstimateStartFromData(Request());
      ShowStartValues();
    } catch (const Exception& error) {
      ShowErrorMessage(error);
    }
  });
  connect(RunButton, &QPushButton::clicked, this, [this] { RunFit(); });
  for (const auto& [setting, field] : settingFields_) {
    connect(field, &QLineEdit::textChanged, this, [this] { ShowStartValues(); });
  }
  connect(ApplyButton, &QPushButton::clicked, this, [this] {
    if (result_) emit Apply(DeterminedModel());
  });
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(&watcher_, &QFutureWatcher<FitOutcome>::finished, this, &FitDialog::FitEnded);
}

void FitDialog::ShowStartValues() {
  for (QCheckBox* box : Parameters) {
    const std::string name = box->objectName().toStdString();
    const auto given =
        std::find_if(settingFields_.begin(), settingFields_.end(),
                     [&name](const auto& each) { return each.first->parameter == name; });
    const QString start =
        given != settingFields_.end() ? given->second->text() : StartText(start_, name, separator_);
    box->setText(QStringLiteral("%1 (%2)").arg(box->objectName(), start));
  }
}

FitRequest FitDialog::Request() const {
  FitRequest request = base_;
  request.model = start_;
  request.parameters.clear();
  for (const QCheckBox* box : Parameters) {
    if (box->isChecked()) request.parameters.push_back(box->objectName().toStdString());
  }
  FitSettingTexts texts;
  for (const auto& [setting, field] : settingFields_) {
    if (setting->hallOnly && !base_.data.Hall()) continue;
    const std::string text = field->text().toStdString();
    texts.insert_or_assign(std::string(setting->key), text);
    try {
      ReadHallSettings({{std::string(setting->key), text}}, separator_, true);  // this one alone
    } catch (const EInvalidModel&) {
      // The core's message names the command line's option; the dialog names its own field.
      if (setting->windowError == nullptr) throw;
      throw EInvalidModel(Say(*setting->windowError, {text}));
    }
  }
  request.hall = ReadHallSettings(texts, separator_, true);
  return request;
}

// The worker's callback reads stop_ through this object, so the fit must have ended before the
// members are destroyed.
FitDialog::~FitDialog() { StopFit(); }

FitSettings FitDialog::Settings() const {
  FitSettings settings;
  for (const QCheckBox* box : Parameters) {
    if (box->isChecked()) settings.parameters.push_back(box->objectName().toStdString());
  }
  for (const auto& [setting, field] : settingFields_) {
    settings.texts.insert_or_assign(std::string(setting->key), field->text());
  }
  return settings;
}

void FitDialog::UseSettings(const FitSettings& settings) {
  for (QCheckBox* box : Parameters) {
    box->setChecked(std::find(settings.parameters.begin(), settings.parameters.end(),
                              box->objectName().toStdString()) != settings.parameters.end());
  }
  for (const auto& [setting, field] : settingFields_) {
    const auto text = settings.texts.find(setting->key);
    field->setText(text != settings.texts.end() ? text->second : QString::fromUtf8(setting->start));
  }
}

QLineEdit* FitDialog::SettingField(std::string_view key) const {
  for (const auto& [setting, field] : settingFields_) {
    if (setting->key == key) return field;
  }
  return nullptr;
}

bool FitDialog::IsFitting() const { return fitting_; }

bool FitDialog::RunFit() {
  if (fitting_) return false;
  FitRequest request;
  try {
    request = Request();
  } catch (const Exception& error) {
    ShowErrorMessage(error);
    return false;
  }
  // Cleared before the worker starts; left set by an earlier 中止 it would tell the new fit to stop
  // at once.
  stop_ = false;
  // Made to be called on the worker thread while the GUI thread may write the flag, which is why
  // stop_ is atomic.
  request.keepGoing = [this] { return !stop_.load(); };
  SetFitting(true);
  // Past half a second a progress box offers 中止.
  progress_ = new QProgressDialog(tr("当てはめています..."), tr("中止"), 0, 0, this);
  // The range 0 to 0 gives a busy bar without a percentage.
  progress_->setWindowModality(Qt::WindowModal);
  progress_->setMinimumDuration(500);
  progress_->setValue(0);  // starts the clock of the minimum duration
  // This only asks for a stop: the dialog counts as fitting until the worker has returned and
  // FitEnded runs.
  connect(progress_, &QProgressDialog::canceled, this, [this] { stop_ = true; });
  // The worker owns its request, so later edits in the dialog do not reach it. Exceptions travel
  // as a pointer, because Qt would replace a type not derived from QException by
  // QUnhandledException and FitEnded could not sort by type.
  watcher_.setFuture(QtConcurrent::run([request = std::move(request)]() -> FitOutcome {
    try {
      return {FitModel(request), nullptr};
    } catch (...) {
      return {FitResult{}, std::current_exception()};
    }
  }));
  return true;
}

void FitDialog::SetFitting(bool fitting) {
  fitting_ = fitting;
  // A disabled 実行 gives its focus away; it takes it back when the fit ends.
  if (fitting) runHadFocus_ = RunButton->hasFocus();
  RunButton->setEnabled(!fitting);
  EstimateButton->setEnabled(!fitting && !base_.data.Hall());
  if (!fitting && runHadFocus_) RunButton->setFocus();
  if (!fitting && progress_ != nullptr) {
    // reset() also stops the timer that shows the box after its minimum duration: a fit that
    // failed sooner must not have it appear later over the error box, greyed and in the way.
    progress_->reset();
    progress_->hide();
    progress_->deleteLater();
    progress_ = nullptr;
  }
}

// Closing the dialog (or the window that owns it) stops a running fit and waits for it, so that
// no fit outlives the data it reads; its result is dropped without a word.
void FitDialog::StopFit() {
  // The order matters: the flag first, or the wait could last for the whole fit; then the wait,
  // which blocks the GUI thread; then SetFitting, which clears fitting_, so that a finish signal
  // delivered later makes FitEnded return at once.
  if (!fitting_) return;
  stop_ = true;
  watcher_.waitForFinished();
  SetFitting(false);
}

void FitDialog::done(int result) {
  // QDialog's accept and reject both go through done, so this one override covers them.
  StopFit();
  QDialog::done(result);
}

void FitDialog::FitEnded() {
  if (!fitting_) return;  // stopped by closing: nothing to show
  SetFitting(false);
  FitOutcome outcome = watcher_.result();
  try {
    // Rethrown only to choose the handler by type.
    if (outcome.failure) std::rethrow_exception(outcome.failure);
  } catch (const Exception& error) {
    ShowErrorMessage(error);
    emit FitFinished(false);
    return;
  } catch (const std::exception& error) {
    ShowErrorMessage(QString::fromLocal8Bit(error.what()));
    emit FitFinished(false);
    return;
  }
  FitResult& result = outcome.result;
  // result_ is assigned only past this point, so after a stop or a failure the table, the plot and
  // 入力に反映 still belong to the last converged fit.
  if (!result.Converged()) {
    ShowErrorMessage(
        result.status == FitStatus::Stopped
            ? tr("当てはめを中止しました")
            : tr("当てはめが収束しません: %1").arg(QString::fromStdString(FitStatusText(result))));
    emit FitFinished(false);
    return;
  }
  // Stored before ShowResult, which reads it, and before the signals, so that a slot finds the
  // dialog up to date.
  result_ = std::move(result);
  ShowResult();
  emit Fitted(*result_);
  emit FitFinished(true);
}

void FitDialog::ShowResult() {
  const FitResult& result = *result_;
  const int parameters = static_cast<int>(result.parameters.size());
  Result->setRowCount(parameters + static_cast<int>(result.derived.size()));
  for (int row = 0; row < parameters; ++row) {
    const FitParameter& p = result.parameters[static_cast<std::size_t>(row)];
    const QString cells[] = {QString::fromStdString(p.name), Number(p, p.value, separator_),
                             Number(p, p.standardError, separator_), QString::fromStdString(p.unit),
                             p.determined ? QString() : QString::fromStdString(p.note)};
    for (int column = 0; column < 5; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      item->setToolTip(cells[column]);  // a reason longer than its cell reads whole here
      if (!p.determined) item->setForeground(QColor(0xB0, 0x00, 0x00));
      Result->setItem(row, column, item);
    }
  }
  const std::string_view separator = separator_;
  // The net doping and the compensation, with their errors from the covariance.
  for (std::size_t d = 0; d < result.derived.size(); ++d) {
    const DerivedValue& value = result.derived[d];
    const QString cells[] = {
        QString::fromStdString(value.name),
        QString::fromStdString(FormatNumber(value.pattern, value.value, separator)),
        QString::fromStdString(FormatNumber(value.pattern, value.standardError, separator)),
        QString::fromStdString(value.unit), tr("共分散から")};
    for (int column = 0; column < 5; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      item->setToolTip(cells[column]);
      Result->setItem(parameters + static_cast<int>(d), column, item);
    }
  }
  Result->resizeColumnsToContents();
  QString summary = tr("chi2 = %1, 自由度 %2, RMS (ln) = %3, 反復 %4 回で収束")
                        .arg(QString::fromStdString(
                            FormatNumber(NumberPattern::Scientific, result.chi2, separator)))
                        .arg(result.degreesOfFreedom)
                        .arg(QString::fromStdString(FormatNumber(NumberPattern::FiveDecimals,
                                                                 result.rmsLogResidual, separator)))
                        .arg(result.iterations);
  if (result.errorsScaled) {
    summary +=
        QLatin1Char('\n') +
        QString::fromStdString(
            Say(kFitErrorsScaled, {SignificantText(std::sqrt(result.reducedChi2), 3, separator)}));
  }
  // How good the fit is, in the fit's own sentences.
  for (const std::string& warning : result.warnings) {
    summary += QStringLiteral("\n⚠ ") + QString::fromStdString(warning);
  }
  Summary->setText(summary);
  QVector<double> x, y, conductivityY;
  for (const FitRow& row : result.rows) {
    x.append(1000 / row.T);
    y.append(base_.data.Hall() ? row.residual : std::log(row.model) - std::log(row.data));
    conductivityY.append(row.conductivityResidual);
  }
  Residuals->graph(0)->setData(x, y);
  if (Residuals->graphCount() > 1) Residuals->graph(1)->setData(x, conductivityY);
  Residuals->rescaleAxes();
  const double reach = std::max(std::abs(Residuals->yAxis->range().lower),
                                std::abs(Residuals->yAxis->range().upper));
  Residuals->yAxis->setRange(-1.2 * reach, 1.2 * reach);
  // Room for the first and the last marker whole.
  Residuals->xAxis->scaleRange(1.06);
  Residuals->replot();
  if (Residuals->legend->visible() && PlaceLegendWhereFewestPoints(*Residuals)) {
    Residuals->replot();
  }
  ApplyButton->setEnabled(std::any_of(result.parameters.begin(), result.parameters.end(),
                                      [](const FitParameter& p) { return p.determined; }));
}

// The model of the inputs with each parameter the data determine at its fitted value; one they do
// not determine keeps the value it had (a fitted value there can be anything, even one the model
// refuses).
CarrierModel FitDialog::DeterminedModel() const {
  // Starts from base_ and not from start_, so an undetermined parameter returns to the input's
  // value even when an estimate had given it another start. Needs result_ to be set.
  CarrierModel model = base_.model;
  for (const FitParameter& p : result_->parameters) {
    if (!p.determined) continue;
    // A name that neither branch takes leaves the model unchanged.
    if (const std::optional<ModelParameter> parameter = FindModelParameter(p.name)) {
      SetParameterValue(model, *parameter, p.value);
    } else if (p.name == "Eg0") {
      model.material = result_->model.material;  // the material with the fitted gap
    }
  }
  return model;
}
