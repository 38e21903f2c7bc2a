#include "ui/main_window/Unit1.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLineEdit>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "base/exceptions.h"
#include "carrier/model_summary.h"
#include "chart_data/plot_points.h"
#include "chart_drawing/hall_chart.h"
#include "chart_drawing/keep_translated.h"
#include "chart_drawing/loglog_chart.h"
#include "defects/defect_file.h"
#include "defects/defect_solver.h"
#include "fit/hall_analysis.h"
#include "fit/hall_curve.h"
#include "number_texts/atomic_file_write.h"
#include "number_texts/number_format.h"
#include "number_texts/number_parse.h"
#include "number_texts/regular_file.h"
#include "number_texts/result_file.h"
#include "number_texts/table_export.h"
#include "plot/plot_messages.h"
#include "settings/settings_messages.h"
#include "texts/request_texts.h"
#include "texts/table_calculation.h"
#include "ui/app/application.h"
#include "ui/app/menu_bar.h"
#include "ui/app/message_boxes.h"
#include "ui/app/regional_setting.h"
#include "ui/app/window_font.h"
#include "ui/app/window_language.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/fit_dialog.h"
#include "ui/dialogs/guide_dialog.h"
#include "ui/dialogs/measured_columns_dialog.h"
#include "ui/dialogs/model_dialog.h"
#include "ui/dialogs/resistivity_dialog.h"
#include "ui/graph_window/Unit2.h"
#include "ui/main_window/export_file_dialog.h"
#include "ui/main_window/file_dialog_columns.h"
#include "ui/main_window/grid_cell_delegate.h"
#include "ui/main_window/project_file.h"
#include "ui/main_window/result_file_dialog.h"
#include "ui_Unit1.h"

TForm1* Form1 = nullptr;

namespace {

// The Hall mobility of Hall data with the conductivity and of the joint fit's model, with the
// fitted power laws where the fit's own mobilities (no mobility model) gave them.
TransportCurves MobilityCurvesOf(const MeasuredData& data, const FitResult& result) {
  TransportCurves curves;
  for (const HallPoint& point : AnalyseHallData(data, result.hall.hallFactor)) {
    curves.T.push_back(point.T);
    curves.values.push_back(point.muH);
  }
  for (const FitRow& row : result.rows) {
    curves.modelT.push_back(row.T);
    curves.modelValues.push_back(std::abs(row.model) * row.conductivityModel);
  }
  const PowerLawMobilities& mu = result.hall.mobilities;
  curves.fitted = result.model.mobility == MobilityModel::None;
  curves.muN300 = mu.muN300;
  curves.kN = mu.kN;
  curves.muP300 = mu.muP300;
  curves.kP = mu.kP;
  return curves;
}

}  // namespace

namespace {
constexpr int kColumnWidth = 80;
constexpr int kRowHeight = 18;
constexpr int kHeadingHeight = kRowHeight + 1;

// The widest text a data cell commonly shows: a density with a three-digit exponent, as the
// hole density has at low temperatures. Cut at the grid line it would read as another number.
const QString kWidestCommonText = QStringLiteral("0.00000E-100");

// The IPA font that stands in for the Japanese Windows face draws digits about a pixel wider,
// so a density would run into the grid line. Tightening the letter spacing of the grid's font just
// enough keeps the column width and the text's 2-pixel offset, and shows every digit whole.
void FitWidestTextIntoColumn(QTableView& grid) {
  QFont font = grid.font();
  const qreal room = kColumnWidth - GridCellDelegate::kTextOffset - 2;  // a gap before the line
  const qreal width = QFontMetricsF(font).horizontalAdvance(kWidestCommonText);
  if (width <= room) return;
  font.setLetterSpacing(QFont::AbsoluteSpacing,
                        (room - width) / static_cast<qreal>(kWidestCommonText.size()));
  grid.setFont(font);
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TForm1>()), model_(results_, this) {
  separator_ = RegionalWindowSeparator();
  {
    // Qt lays out a first, empty document in the application's font for each text box it makes,
    // before the box takes its form's font. Made under the form's font, the boxes load no face
    // the window does not show (at start-up, the desktop's sans-serif face). Only the form's own
    // controls are made meanwhile, and each takes the form's font.
    const ApplicationFontDuring formFont(WindowFont());
    ui_->setupUi(this);
  }
  Panel1 = ui_->Panel1;
  Panel2 = ui_->Panel2;
  Panel3 = ui_->Panel3;
  Panel4 = ui_->Panel4;
  Panel5 = ui_->Panel5;
  Panel6 = ui_->Panel6;
  Panel7 = ui_->Panel7;
  Memo3 = ui_->Memo3;
  Memo4 = ui_->Memo4;
  Memo5 = ui_->Memo5;
  Memo6 = ui_->Memo6;
  StringGrid1 = ui_->StringGrid1;
  Button1 = ui_->Button1;
  Button2 = ui_->Button2;
  Button3 = ui_->Button3;
  Button4 = ui_->Button4;
  SetUpStringGrid1();
  SetUpMainMenu();
  SetUpModelLine();
  SetInputToolTips();
  SetUpCopying();
  // Return and Enter press the focused button, as Space does.
  for (QPushButton* button : {Button1, Button2, Button3, Button4}) button->setAutoDefault(true);
  for (InputBox* box : {Memo3, Memo4, Memo5, Memo6}) {
    connect(box, &InputBox::Truncated, this, [box] {
      QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), InputTruncatedText(), box);
    });
    // An edited box is read as its text again.
    connect(box, &QPlainTextEdit::textChanged, this, [this] { appliedModel_.reset(); });
  }
  connect(Button1, &QPushButton::clicked, this,
          [this] { RunAction([this] { Button1Click(this); }); });
  connect(Button2, &QPushButton::clicked, this,
          [this] { RunAction([this] { Button2Click(this); }); });
  connect(Button3, &QPushButton::clicked, this,
          [this] { RunAction([this] { Button3Click(this); }); });
  connect(Button4, &QPushButton::clicked, this,
          [this] { RunAction([this] { Button4Click(this); }); });
  // Errors in FormCreate are shown like those of any handler, and the creation goes on.
  RunAction([this] { FormCreate(this); });
}

TForm1::~TForm1() = default;

QString InputTruncatedText() {
  return TForm1::tr("入力は %1 文字までです。それ以降は切り捨てました。")
      .arg(InputBox::kMaximumLength);
}

void TForm1::SetUpStringGrid1() {
  model_.SetHeadingSectionSize({kColumnWidth, kHeadingHeight});
  StringGrid1->setModel(&model_);
  StringGrid1->setItemDelegate(new GridCellDelegate(StringGrid1));
  QHeaderView* heading = StringGrid1->horizontalHeader();
  heading->setSectionResizeMode(QHeaderView::Fixed);
  // A click on a heading selects its column, for copying.
  heading->setSectionsClickable(true);
  heading->setSectionsMovable(false);
  heading->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  heading->setFixedHeight(kHeadingHeight);
  for (int column = 0; column < ResultsTable::kColumnCount; ++column) {
    StringGrid1->setColumnWidth(column, kColumnWidth);
  }
  StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  StringGrid1->verticalHeader()->setDefaultSectionSize(kRowHeight);
  FitWidestTextIntoColumn(*StringGrid1);
}

void TForm1::SetUpMainMenu() {
  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName(QStringLiteral("MainMenu"));
  QMenu* file = MainMenu->addMenu(QString());
  QAction* saveCsv =
      file->addAction(QString(), this, [this] { RunAction([this] { AskAndSaveCsv(); }); });
  QAction* openMeasured =
      file->addAction(QString(), this, [this] { RunAction([this] { AskAndOpenMeasuredData(); }); });
  QAction* openDefects =
      file->addAction(QString(), this, [this] { RunAction([this] { AskAndOpenDefects(); }); });
  file->addSeparator();
  QAction* saveProject =
      file->addAction(QString(), this, [this] { RunAction([this] { AskAndSaveProject(); }); });
  QAction* openProject =
      file->addAction(QString(), this, [this] { RunAction([this] { AskAndOpenProject(); }); });
  QMenu* model = MainMenu->addMenu(QString());
  QAction* settings =
      model->addAction(QString(), this, [this] { RunAction([this] { ShowModelDialog(); }); });
  QAction* fit =
      model->addAction(QString(), this, [this] { RunAction([this] { ShowFitDialog(); }); });
  QAction* resistivity = model->addAction(QString(), this, [this] {
    RunAction([this] {
      auto* dialog = new ResistivityDialog(separator_, this);
      dialog->setAttribute(Qt::WA_DeleteOnClose);
      dialog->show();
    });
  });
  QMenu* view = MainMenu->addMenu(QString());
  view->setObjectName(QStringLiteral("ViewMenu"));
  QMenu* language = view->addMenu(QString());
  language->setObjectName(QStringLiteral("LanguageMenu"));
  auto* languages = new QActionGroup(language);
  // Each language is named in itself, so that a user who cannot read the other finds it.
  for (const auto& [code, name] : {std::pair{Language::Japanese, QStringLiteral("日本語")},
                                   std::pair{Language::English, QStringLiteral("English")}}) {
    QAction* choice = language->addAction(name);
    choice->setCheckable(true);
    choice->setData(static_cast<int>(code));
    languages->addAction(choice);
    connect(choice, &QAction::triggered, this,
            [this, code = code] { RunAction([this, code] { ChooseLanguage(code); }); });
  }
  QMenu* help = MainMenu->addMenu(QString());
  QAction* guide = help->addAction(QString(), this, [this] { RunAction([this] { ShowGuide(); }); });
  QAction* about =
      help->addAction(QString(), this, [this] { RunAction([this] { ShowAboutBox(this); }); });
  KeepTranslated(MainMenu, [=] {
    file->setTitle(tr("ファイル(&F)"));
    saveCsv->setText(tr("データを CSV で保存(&C)..."));
    openMeasured->setText(tr("測定データを開く(&M)..."));
    openDefects->setText(tr("欠陥の系を開く(&D)..."));
    saveProject->setText(tr("プロジェクトを保存(&P)..."));
    openProject->setText(tr("プロジェクトを開く(&O)..."));
    model->setTitle(tr("モデル(&M)"));
    settings->setText(tr("モデル設定(&S)..."));
    fit->setText(tr("フィッティング(&F)..."));
    resistivity->setText(tr("シリコンの抵抗率と濃度(&R)..."));
    view->setTitle(tr("表示(&V)"));
    language->setTitle(tr("言語 / Language(&L)"));
    help->setTitle(tr("ヘルプ(&H)"));
    guide->setText(tr("使い方と例題(&G)..."));
    about->setText(tr("バージョン情報(&A)..."));
    for (QAction* choice : languages->actions()) {
      choice->setChecked(choice->data().toInt() == static_cast<int>(CurrentLanguage()));
    }
  });
  PlaceBarAbove(*this, *MainMenu);
}

void TForm1::SetUpCopying() {
  auto* copy = new QAction(StringGrid1);
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutContext(Qt::WidgetShortcut);
  connect(copy, &QAction::triggered, this, [this] { RunAction([this] { CopySelection(); }); });
  auto* copyAll = new QAction(StringGrid1);
  KeepTranslated(copyAll, [copy, copyAll] {
    copy->setText(tr("コピー"));
    copyAll->setText(tr("すべてコピー"));
  });
  connect(copyAll, &QAction::triggered, this, [this] { RunAction([this] { CopyAll(); }); });
  StringGrid1->addAction(copy);
  StringGrid1->addAction(copyAll);
  StringGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
}

// The selected cells as tab-separated text; a whole column selected brings its heading along.
void TForm1::CopySelection() {
  std::vector<TableCell> cells;
  const QModelIndexList selected = StringGrid1->selectionModel()->selectedIndexes();
  for (const QModelIndex& index : selected) cells.push_back({index.column(), index.row() + 1});
  for (int column = 0; column < ResultsTable::kColumnCount; ++column) {
    if (StringGrid1->selectionModel()->isColumnSelected(column)) cells.push_back({column, 0});
  }
  QApplication::clipboard()->setText(QString::fromStdString(TableSelectionText(results_, cells)));
}

void TForm1::CopyAll() {
  std::vector<TableCell> cells;
  for (int row = 0; row < ResultsTable::kRowCount; ++row) {
    for (int column = 0; column < ResultsTable::kColumnCount; ++column)
      cells.push_back({column, row});
  }
  QApplication::clipboard()->setText(QString::fromStdString(TableSelectionText(results_, cells)));
}

void TForm1::SaveCsv(const std::string& path) { WriteFileAtomically(path, TableCsvText(results_)); }

void TForm1::AskAndSaveCsv() {
  if (const std::optional<QString> path =
          ChooseExportFile(this, tr("データを CSV で保存"), {tr("CSV ファイル (*.csv)")})) {
    SaveCsv(QFile::encodeName(*path).toStdString());
  }
}

Project TForm1::CurrentProject() const {
  Project project{ReadInputTexts(), modelTexts_, measured_, measuredName_, fitSettings_};
  if (FitDialog1 != nullptr) project.fit = FitDialog1->Settings();
  return project;
}

void TForm1::SaveProject(const std::string& path) {
  const QByteArray text = ProjectText(CurrentProject());
  WriteFileAtomically(path,
                      std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

// Everything of the project in its place, then 計算開始 on it; a file that cannot be read
// changes nothing.
void TForm1::OpenProject(const std::string& path) {
  const std::string text = ReadTextFile(path, kMostProjectFileBytes);
  const Project project = ReadProject(QByteArray::fromStdString(text));
  WriteInputTexts(project.inputs);
  SetModelSettings(project.model);
  measured_ = project.measured;
  measuredName_ = project.measuredName;
  fitSettings_ = project.fit;
  delete FitDialog1;
  FitDialog1 = nullptr;
  if (measured_ && graphWindow_ != nullptr) graphWindow_->ShowMeasured(measuredName_, *measured_);
  Button1Click(this);
}

void TForm1::AskAndSaveProject() {
  if (const std::optional<QString> path =
          ChooseExportFile(this, tr("プロジェクトを保存"), {tr("プロジェクト (*.carrier.json)")})) {
    SaveProject(QFile::encodeName(*path).toStdString());
  }
}

// An existing file the user chooses in a dialog titled `title`, of the files `filter` names or
// of any; nothing when the dialog is cancelled.
std::optional<std::string> TForm1::ChooseFileToOpen(const QString& title, const QString& filter) {
  QFileDialog dialog(this, title);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters({filter, tr("すべてのファイル (*)")});
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  ShowJapaneseFileColumns(dialog);
  if (!RunFileDialog(dialog) || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}

void TForm1::AskAndOpenProject() {
  if (const std::optional<std::string> path =
          ChooseFileToOpen(tr("プロジェクトを開く"), tr("プロジェクト (*.carrier.json)"))) {
    OpenProject(*path);
  }
}

void TForm1::AskAndOpenMeasuredData() {
  if (const std::optional<std::string> path =
          ChooseFileToOpen(tr("測定データを開く"), tr("測定データ (*.txt *.csv *.tsv *.dat)"))) {
    OpenMeasuredData(*path);
  }
}

void TForm1::AskAndOpenDefects() {
  if (const std::optional<std::string> path = ChooseFileToOpen(
          tr("欠陥の系を開く"), tr("欠陥の系 (*.yaml *.yml input_fermi.dat *.dat)"))) {
    OpenDefects(*path);
  }
}

void TForm1::OpenDefects(const std::string& path) {
  const DefectSystem system = ReadDefectFile(path);
  const FormationDiagram diagram = FormationDiagramOf(system, system.temperature);
  if (graphWindow_ == nullptr) return;
  graphWindow_->ShowFormation(diagram);
  graphWindow_->PlaceBeside(*this);
  graphWindow_->show();
  graphWindow_->raise();
}

void TForm1::OpenMeasuredData(const std::string& path) {
  const std::string text = ReadMeasuredText(path);
  // A file whose heading does not name its columns with their units, or that gives a Hall
  // voltage, is read as the user says.
  const std::optional<MeasuredReading> reading = AskHowToReadMeasuredData(text, separator_, this);
  if (!reading) return;
  measured_ =
      ParseMeasuredData(text, InputName(path), separator_,
                        reading->geometry ? &*reading->geometry : nullptr, reading->heading);
  measuredName_ = QFileInfo(QFile::decodeName(path.c_str())).fileName();
  if (graphWindow_ == nullptr) return;
  graphWindow_->ShowMeasured(measuredName_, *measured_);
  graphWindow_->PlaceBeside(*this);
  graphWindow_->show();
  graphWindow_->raise();
}

void TForm1::ShowGuide() {
  auto* guide = new GuideDialog(this);
  guide->setAttribute(Qt::WA_DeleteOnClose);
  connect(guide, &GuideDialog::ExampleChosen, this,
          [this](const WorkedExample& example) { RunAction([&] { OpenExample(example); }); });
  guide->open();
}

// The example's inputs and settings, calculated and drawn; with measured data, the data shown
// and the fit dialog opened on them, its free parameters and start chosen.
void TForm1::OpenExample(const WorkedExample& example) {
  WriteInputTexts(example.inputs);
  SetModelSettings(example.model);
  Button1Click(this);
  Button4Click(this);
  if (example.measuredData.isEmpty()) return;
  Q_INIT_RESOURCE(examples);  // the program's own files, kept in its static library
  QFile file(example.measuredData);
  if (!file.open(QIODevice::ReadOnly)) return;
  const QString name = QFileInfo(example.measuredData).fileName();
  measured_ = ParseMeasuredData(file.readAll().toStdString(), name.toStdString(), separator_);
  measuredName_ = name;
  if (graphWindow_ != nullptr) graphWindow_->ShowMeasured(measuredName_, *measured_);
  ShowFitDialog();
  if (FitDialog1 != nullptr) FitDialog1->UseSettings(example.fit);
}

void TForm1::SetGraphWindow(TForm2* window) {
  graphWindow_ = window;
  if (graphWindow_ != nullptr) graphWindow_->UseDecimalSeparator(separator_);
}

void TForm1::UseDecimalSeparator(std::string_view separator) {
  separator_ = std::string(separator);
  if (graphWindow_ != nullptr) graphWindow_->UseDecimalSeparator(separator_);
}

void TForm1::ShowFitDialog() {
  if (!measured_) {
    ShowNotice(tr("先に ファイル → 測定データを開く... で測定データを読み込んでください"));
    return;
  }
  FitRequest base;
  base.model = CurrentRequest().model;
  base.data = *measured_;
  delete FitDialog1;
  FitDialog1 = new FitDialog(std::move(base), measuredName_, separator_, this);
  if (fitSettings_) FitDialog1->UseSettings(*fitSettings_);
  // What it is set to when it closes is what the next one starts from, and what a project keeps.
  connect(FitDialog1, &QDialog::finished, this, [this, dialog = FitDialog1] {
    if (dialog == FitDialog1) fitSettings_ = dialog->Settings();
  });
  connect(FitDialog1, &FitDialog::Apply, this,
          [this](const CarrierModel& fitted) { RunAction([&] { ApplyFittedModel(fitted); }); });
  // A fitted Hall curve is drawn over the data on the ホール係数 tab.
  connect(FitDialog1, &FitDialog::Fitted, this, [this](const FitResult& result) {
    if (!measured_ || !measured_->Hall() || graphWindow_ == nullptr) return;
    RunAction([&] {
      const HallCurve curve = ModelHallCurve(result.model, result.hall, measured_->T);
      graphWindow_->ShowHallModel(HallPointsOf(curve.T, curve.hallCoefficient));
      if (measured_->Joint()) graphWindow_->ShowHallMobility(MobilityCurvesOf(*measured_, result));
    });
  });
  FitDialog1->open();
}

// The fitted values with six significant digits, as the report shows them: far finer than their
// standard errors, and short enough to read in the boxes and the legend.
void TForm1::ApplyFittedModel(const CarrierModel& fitted) {
  const std::string_view separator = separator_;
  const auto energy = [separator](double value) {
    return FormatNumber(NumberPattern::FiveDecimals, value, separator);
  };
  const auto concentration = [separator](double value) {
    return FormatNumber(NumberPattern::Scientific, value, separator);
  };
  Memo3->setPlainText(QString::fromStdString(energy(fitted.donors.at(0).ionizationEnergy)));
  Memo4->setPlainText(QString::fromStdString(concentration(fitted.donors.at(0).concentration)));
  Memo5->setPlainText(QString::fromStdString(energy(fitted.acceptors.at(0).ionizationEnergy)));
  Memo6->setPlainText(QString::fromStdString(concentration(fitted.acceptors.at(0).concentration)));
  const auto further = [&](const std::vector<DopantSpecies>& species) {
    std::vector<std::string> texts;
    for (std::size_t i = 1; i < species.size(); ++i) {
      texts.push_back(energy(species[i].ionizationEnergy) + ':' +
                      concentration(species[i].concentration) + ':' +
                      ShortestText(species[i].degeneracy, separator));
    }
    return texts;
  };
  modelTexts_.donors = further(fitted.donors);
  modelTexts_.acceptors = further(fitted.acceptors);
  appliedModel_ = fitted;  // after the texts, whose change drops it
}

CalculationRequest TForm1::CurrentRequest() const {
  if (appliedModel_) return CalculationRequestOf(*appliedModel_);
  return ReadCalculationRequest(ReadInputTexts(), modelTexts_, separator_);
}

void TForm1::SetUpModelLine() {
  constexpr int kLineHeight = 20;
  ModelLine = new QLabel(this);
  ModelLine->setObjectName(QStringLiteral("ModelLine"));
  const int top = height();
  ModelLine->setGeometry(8, top, width() - 16, kLineHeight - 2);
  resize(width(), top + kLineHeight);
  startUp_ = {size(),
              StringGrid1->geometry(),
              Panel7->geometry(),
              Button4->geometry(),
              Panel6->geometry(),
              ModelLine->geometry()};
}

// Past its start-up size the window gives the room to the table: wider, the table and the box of
// グラフを表示 widen; taller, the table and the left panel grow, and what stands below the table
// moves down. The inputs and buttons keep their places.
void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (ModelLine == nullptr) return;
  const QSize growth = (size() - startUp_.window).expandedTo({0, 0});
  const auto widened = [&growth](QRect rect) {
    return rect.translated(0, growth.height()).adjusted(0, 0, growth.width(), 0);
  };
  StringGrid1->resize(startUp_.grid.size() + growth);
  // The columns share the width the table gains, the last one the odd pixels.
  const auto share = [](int extra, int column) {
    const int columns = ResultsTable::kColumnCount;
    return extra / columns + (column == columns - 1 ? extra % columns : 0);
  };
  for (int column = 0; column < ResultsTable::kColumnCount; ++column) {
    StringGrid1->setColumnWidth(column, StringGrid1->columnWidth(column) +
                                            share(growth.width(), column) -
                                            share(columnGrowth_, column));
  }
  columnGrowth_ = growth.width();
  Panel7->setGeometry(widened(startUp_.graphPanel));
  Button4->setGeometry(widened(startUp_.graphButton));
  Panel6->resize(startUp_.inputPanel.width(), startUp_.inputPanel.height() + growth.height());
  ModelLine->setGeometry(startUp_.modelLine.x(), startUp_.modelLine.y() + growth.height(),
                         std::max(0, width() - 2 * startUp_.modelLine.x()),
                         startUp_.modelLine.height());
  ShowModelLine();
}

void TForm1::ShowModelDialog() {
  if (ModelDialog1 == nullptr) ModelDialog1 = new ModelDialog(this);
  ModelDialog1->UseDecimalSeparator(separator_);
  ModelDialog1->SetTexts(modelTexts_);
  if (ModelDialog1->exec() == QDialog::Accepted) SetModelSettings(ModelDialog1->Texts());
}

void TForm1::FormCreate(QObject* /*Sender*/) {
  const InputTexts startUp = StartUpInputTexts();
  Memo3->setPlainText(QString::fromStdString(startUp.dED1));
  Memo4->setPlainText(QString::fromStdString(startUp.ND1));
  Memo5->setPlainText(QString::fromStdString(startUp.dEA1));
  Memo6->setPlainText(QString::fromStdString(startUp.NA1));
  WriteHeadingRow(results_);
}

void TForm1::WriteInputTexts(const InputTexts& inputs) {
  Memo3->setPlainText(QString::fromStdString(inputs.dED1));
  Memo4->setPlainText(QString::fromStdString(inputs.ND1));
  Memo5->setPlainText(QString::fromStdString(inputs.dEA1));
  Memo6->setPlainText(QString::fromStdString(inputs.NA1));
}

InputTexts TForm1::ReadInputTexts() const {
  return {Memo3->toPlainText().toStdString(), Memo4->toPlainText().toStdString(),
          Memo5->toPlainText().toStdString(), Memo6->toPlainText().toStdString()};
}

// The items that name a calculation's curves, between spaces: the four inputs, and with model
// settings the material, the statistics, the first species' degeneracies and the further species
// (a kept curve is named by the items that differ from the current one's).
QString TForm1::CurveLabel(const CalculationResult& result) const {
  QStringList items = {QStringLiteral("ΔED1=") + Memo3->toPlainText().simplified(),
                       QStringLiteral("ND1=") + Memo4->toPlainText().simplified(),
                       QStringLiteral("ΔEA1=") + Memo5->toPlainText().simplified(),
                       QStringLiteral("NA1=") + Memo6->toPlainText().simplified()};
  if (!modelTexts_.Given()) return items.join(QLatin1Char(' '));
  items << QString::fromStdString(result.model.material.name);
  if (modelTexts_.composition) {
    items << QStringLiteral("x=") + QString::fromStdString(*modelTexts_.composition);
  }
  items << QString::fromLatin1(StatisticsName(result.model.statistics));
  if (modelTexts_.gD) items << QStringLiteral("gD=") + QString::fromStdString(*modelTexts_.gD);
  if (modelTexts_.gA) items << QStringLiteral("gA=") + QString::fromStdString(*modelTexts_.gA);
  for (std::size_t i = 0; i < modelTexts_.donors.size(); ++i) {
    items << QStringLiteral("D%1=%2").arg(i + 2).arg(QString::fromStdString(modelTexts_.donors[i]));
  }
  for (std::size_t i = 0; i < modelTexts_.acceptors.size(); ++i) {
    items << QStringLiteral("A%1=%2").arg(i + 2).arg(
        QString::fromStdString(modelTexts_.acceptors[i]));
  }
  return items.join(QLatin1Char(' '));
}

// The first input box, in the order the calculation reads them (ND1, NA1, dED1, dEA1), whose text
// is not a number; nullptr when each is one.
InputBox* TForm1::FirstBoxNotANumber() const {
  for (InputBox* box : {Memo4, Memo6, Memo3, Memo5}) {
    try {
      ParseDouble(box->toPlainText().toStdString(), separator_);
    } catch (const Exception&) {
      return box;  // the text the error box quotes
    }
  }
  return nullptr;
}

void TForm1::Button1Click(QObject* /*Sender*/) {
  CalculationRequest request;
  try {
    request = CurrentRequest();
  } catch (const Exception&) {
    // The error box says what is wrong as ever; the box at fault has the focus when it closes.
    if (InputBox* box = FirstBoxNotANumber(); box != nullptr && !appliedModel_) box->setFocus();
    throw;
  }
  MathErrorBoxes mathErrors;
  const OverflowReport report = [&mathErrors] { mathErrors.Report(); };
  CalculationResult result;
  try {
    result = CalculateIntoTable(request, results_, report, separator_);
  } catch (...) {
    mathErrors.Finish();
    throw;
  }
  mathErrors.Finish();
  loadedPath_.clear();
  tableLabel_ = CurveLabel(result);
  lastResult_ = result;
  ShowModelLine();
  if (graphWindow_ == nullptr) return;
  if (graphWindow_->FollowsCalculations()) {
    SendTableToGraphWindow();
  } else {
    graphWindow_->MarkCurvesOutdated();
  }
}

void TForm1::Button2Click(QObject* /*Sender*/) {
  if (SaveDialog1 == nullptr) SaveDialog1 = MakeResultFileDialog(this, QFileDialog::AcceptSave);
  if (const std::optional<std::string> path = ChooseFile(*SaveDialog1)) {
    SaveResultFile(results_, *path, separator_);
  }
}

void TForm1::Button3Click(QObject* /*Sender*/) {
  if (OpenDialog1 == nullptr) OpenDialog1 = MakeResultFileDialog(this, QFileDialog::AcceptOpen);
  if (const std::optional<std::string> path = ChooseFile(*OpenDialog1)) {
    const std::optional<ShortRead> shortRead = OpenResultFile(*path, results_, separator_);
    lastResult_.reset();
    tableLabel_ = QFileInfo(QFile::decodeName(path->c_str())).fileName();
    loadedPath_ = QFile::decodeName(path->c_str());
    ShowModelLine();
    if (graphWindow_ != nullptr) graphWindow_->MarkCurvesOutdated();
    if (shortRead) ShowWarning(QString::fromStdString(ShortReadMessage(*path, *shortRead)));
  }
}

// Every row is read before a chart changes: a press that fails leaves the charts and the
// graph window as they were.
void TForm1::Button4Click(QObject* /*Sender*/) {
  if (!SendTableToGraphWindow()) return;
  graphWindow_->PlaceBeside(*this);
  graphWindow_->show();
  graphWindow_->raise();
  graphWindow_->activateWindow();
}

bool TForm1::SendTableToGraphWindow() {
  PlotPoints points = ReadPlotPoints(results_, separator_);
  PlotPoints exact = ReadExactPlotPoints(results_);
  if (graphWindow_ == nullptr) return false;
  graphWindow_->ShowPoints(std::move(points), std::move(exact), tableLabel_);
  if (lastResult_) {
    const IonizedFractions fractions = IonizedFractionsOf(*lastResult_);
    graphWindow_->ShowIonizedFractions(&fractions);
    graphWindow_->ShowBandLines(BandLinesOf(*lastResult_));
    graphWindow_->ShowCalculationSource(&*lastResult_);
  } else {
    graphWindow_->ShowIonizedFractions(nullptr);
    graphWindow_->ShowBandLines({});
    graphWindow_->ShowCalculationSource(nullptr);
  }
  return true;
}

// Closing the main window ends the program, also while a box is up (which would otherwise keep
// the program waiting for an answer that nobody gives).
void TForm1::closeEvent(QCloseEvent* event) {
  if (MessageBoxIsUp()) QuitFromMessageBox();
  QWidget::closeEvent(event);
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) UseDecimalSeparator(RegionalWindowSeparator());
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QWidget::changeEvent(event);
}

// The texts of the description, and those made from the core's messages, in the language now
// chosen; what the user entered and the table stay as they are.
// What each input box takes, as carrier-sweep's help says it.
void TForm1::SetInputToolTips() {
  for (const auto& [box, help] :
       {std::pair{Memo3, &kHelpDonorEnergy}, std::pair{Memo4, &kHelpDonorConcentration},
        std::pair{Memo5, &kHelpAcceptorEnergy}, std::pair{Memo6, &kHelpAcceptorConcentration}}) {
    box->setToolTip(QString::fromStdString(Say(*help)));
  }
}

void TForm1::RetranslateUi() {
  ui_->retranslateUi(this);
  SetInputToolTips();
  ShowModelLine();
  // The model dialog is made again in the new language when next shown; it keeps no settings of
  // its own. The file dialogs are made again now, keeping the names last confirmed in them.
  delete ModelDialog1;
  ModelDialog1 = nullptr;
  OpenDialog1 = RemadeResultFileDialog(OpenDialog1);
  SaveDialog1 = RemadeResultFileDialog(SaveDialog1);
}

namespace {

// The line as far as it fits, cut after a whole item (the model line's items stand between ", "),
// then " …": a cut inside an item misreads ("10 K から 10 K …" of "10 K から 1000 K まで").
// Where not even the first item fits, it is cut where the width ends.
QString ElidedAtItems(const QString& line, const QFontMetrics& metrics, int width) {
  if (metrics.horizontalAdvance(line) <= width) return line;
  const QString ellipsis = QStringLiteral(" …");
  for (qsizetype end = line.lastIndexOf(QStringLiteral(", ")); end > 0;
       end = line.lastIndexOf(QStringLiteral(", "), end - 1)) {
    const QString cut = line.left(end + 1) + ellipsis;
    if (metrics.horizontalAdvance(cut) <= width) return cut;
  }
  return metrics.elidedText(line, Qt::ElideRight, width);
}

}  // namespace

// A line longer than the window (a long file name, many settings) ends in "…", the whole of
// it in the tooltip.
void TForm1::ShowModelLine() {
  QString line;
  if (!loadedPath_.isEmpty()) {
    line = tr("表はファイル '%1' から読み込みました").arg(loadedPath_);
  } else if (lastResult_) {
    line = QString::fromStdString(ModelSummary(lastResult_->model));
    // What the calculation tells (rows that are not neutral, say) comes first, where the line
    // is not cut.
    if (const std::string notice = CalculationNotice(*lastResult_, separator_); !notice.empty()) {
      line =
          QStringLiteral("⚠ %1  %2")
              .arg(QString::fromStdString(notice).replace(QLatin1Char('\n'), QStringLiteral("  ")),
                   line);
    }
  } else {
    return;
  }
  const QString shown = ElidedAtItems(line, ModelLine->fontMetrics(), ModelLine->width());
  ModelLine->setText(shown);
  ModelLine->setToolTip(shown == line ? QString() : line);
}

void TForm1::ChooseLanguage(Language language) {
  if (!UseLanguage(language)) {
    ShowNotice(QString::fromStdString(Say(kTranslationMissing)));
    return;
  }
  RememberLanguage(language);
}
