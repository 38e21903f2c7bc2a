/*
 * Runs the graph window: three charts of the calculated curves, views of ionization, distribution
 * and scans, and tabs for Hall and defect data added when first asked for. Build makes the
 * contents once, and the Show methods call it first, so they work before the window has ever been
 * visible. Results arrive through those methods and are passed to the chart or view concerned;
 * what a later redraw needs, such as the points, the label and the Hall data, is kept in members.
 * The tool bar and the charts' context menus drive the same actions and are kept in step with
 * signals blocked, so that one does not set off the other again.
 */
#include "ui/graph_window/Unit2.h"

#include <qcustomplot.h>

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <array>

#include "carrier/calculation_request.h"
#include "chart_data/band_lines.h"
#include "chart_drawing/chart_export.h"
#include "chart_drawing/chart_style.h"
#include "chart_drawing/chart_view.h"
#include "chart_drawing/curve_labels.h"
#include "chart_drawing/formation_chart.h"
#include "chart_drawing/hall_chart.h"
#include "chart_drawing/ionization_chart.h"
#include "chart_drawing/keep_translated.h"
#include "chart_drawing/loglog_chart.h"
#include "fit/hall_analysis.h"
#include "fit/measured_data.h"
#include "number_texts/number_format.h"
#include "ui/app/application.h"
#include "ui/app/menu_bar.h"
#include "ui/app/message_boxes.h"
#include "ui/graph_window/analysis_bar.h"
#include "ui/graph_window/distribution_view.h"
#include "ui/graph_window/scan_view.h"
#include "ui/graph_window/window_placement.h"
#include "ui/main_window/export_file_dialog.h"
#include "ui_Unit2.h"

TForm2* Form2 = nullptr;

namespace {
// The position until PlaceBeside moves the window; it stays here if the main window has no screen.
constexpr int kLeft = 330;
constexpr int kTop = 169;
}  // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent) {
  // Only the window itself at start-up; its tabs, charts and tools are built when first needed
  // (the first グラフを表示 or show), which keeps the chart library and its faces out of a
  // start-up that shows only the main window.
  setObjectName(QStringLiteral("TForm2"));
  setWindowTitle(tr("Form2", "The graph window's title"));
  move(kLeft, kTop);
  // Closing the main window ends the program even while this window is open.
  setAttribute(Qt::WA_QuitOnClose, false);
}

void TForm2::Build() {
  // ui_ marks whether the contents exist, so callers may call Build freely and only the first call
  // does the work.
  if (ui_ != nullptr) return;
  ui_ = std::make_unique<Ui::TForm2>();
  ui_->setupUi(this);
  PageControl1 = ui_->PageControl1;
  TabSheet1 = ui_->TabSheet1;
  TabSheet2 = ui_->TabSheet2;
  TabSheet3 = ui_->TabSheet3;
  Chart1 = ui_->Chart1;
  Chart2 = ui_->Chart2;
  Chart3 = ui_->Chart3;
  Series1 = SetUpChart(*Chart1, ChartSettingsOf(ChartKind::FermiLevel));
  Series2 = SetUpChart(*Chart2, ChartSettingsOf(ChartKind::Electrons));
  Series3 = SetUpChart(*Chart3, ChartSettingsOf(ChartKind::Holes));
  // The fourth to sixth tabs are made by hand, not by setupUi, and take Chart1's geometry so that
  // all pages line up. Their titles stay empty until RetranslateUi below sets them.
  TabSheet4 = new QWidget;
  TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
  PageControl1->addTab(TabSheet4, QString());
  Chart4 = new QCustomPlot(TabSheet4);
  Chart4->setObjectName(QStringLiteral("Chart4"));
  Chart4->setGeometry(Chart1->geometry());
  SetUpIonizationChart(*Chart4);
  TabSheet5 = new QWidget;
  TabSheet5->setObjectName(QStringLiteral("TabSheet5"));
  PageControl1->addTab(TabSheet5, QString());
  Distribution = new DistributionView(TabSheet5);
  Distribution->setGeometry(Chart1->geometry());
  TabSheet6 = new QWidget;
  TabSheet6->setObjectName(QStringLiteral("TabSheet6"));
  PageControl1->addTab(TabSheet6, QString());
  Scan = new ScanView(TabSheet6);
  Scan->setGeometry(Chart1->geometry());
  // Charts() reads Distribution->Chart and Scan->Plot, so this has to follow the making of both
  // views. It applies a separator that may have been given before anything was built.
  for (QCustomPlot* chart : Charts()) SetChartSeparator(*chart, separator_);
  // Needs the three series and all six charts: it attaches a ChartAnalysis to each series and adds
  // context menu actions to each chart.
  SetUpAnalysis();
  RetranslateUi();
  // Recorded last, because resizeEvent does nothing until startSize_ is valid and afterwards uses
  // the page control, the bar and the charts. These sizes are the base from which every later
  // resize is worked out.
  startSize_ = size();
  startPageSize_ = PageControl1->size();
  startChartSize_ = Chart1->size();
}

void TForm2::setVisible(bool visible) {
  // Building before the base class shows the window means its first appearance already has the
  // tabs. Hiding a window never shown builds nothing.
  if (visible) Build();
  QWidget::setVisible(visible);
}

// Defined here and not in the header because destroying ui_ needs the complete Ui::TForm2, which
// ui_Unit2.h gives.
TForm2::~TForm2() = default;

void TForm2::ShowPoints(PlotPoints points, QString label) {
  // Copied before points is moved from; here the drawn points also serve as the exact ones.
  PlotPoints exact = points;
  ShowPoints(std::move(points), std::move(exact), std::move(label));
}

void TForm2::ShowPoints(PlotPoints points, PlotPoints exact, QString label) {
  Build();
  // The curves are about to be new, so the mark set by MarkCurvesOutdated no longer applies.
  Analysis->Outdated->hide();
  points_ = std::move(points);
  label_ = std::move(label);
  // The legend names the current curve by the inputs it was drawn from.
  NameCurrentCurves();
  Analysis1->SetCurrent(points_.fermiLevel, exact.fermiLevel);
  Analysis2->SetCurrent(points_.electrons, exact.electrons);
  Analysis3->SetCurrent(points_.holes, exact.holes);
}

// The current curve by its whole label, the kept ones by what differs from it.
void TForm2::NameCurrentCurves() {
  // The label is wrapped to the legend's longest line. Without a label the curve is called just
  // the current table.
  const QString name =
      label_.isEmpty()
          ? tr("現在の表")
          : tr("現在の表: %1").arg(WrappedLabel(label_, ChartAnalysis::kLongestLegendLine));
  for (ChartAnalysis* analysis : {Analysis1, Analysis2, Analysis3}) {
    analysis->SetCurrentName(name);
    // Runs whenever label_ changes, since the kept curves are named by their difference from it
    // and their names would otherwise refer to the previous curve.
    analysis->NameOverlaysAgainst(label_);
  }
}

void TForm2::changeEvent(QEvent* event) {
  // Before Build there is no text to change; Build ends by calling RetranslateUi itself, so a
  // language chosen earlier is still used.
  if (event->type() == QEvent::LanguageChange && ui_ != nullptr) RetranslateUi();
  QWidget::changeEvent(event);
}

// The window's own texts in the language now chosen; the charts, the tool row and the views keep
// theirs.
void TForm2::RetranslateUi() {
  // Covers only what came from the form. The tabs added in code are named below, the seventh to
  // ninth only if they have been made.
  ui_->retranslateUi(this);
  PageControl1->setTabText(PageControl1->indexOf(TabSheet4), tr("イオン化率"));
  PageControl1->setTabText(PageControl1->indexOf(TabSheet5), tr("分布"));
  PageControl1->setTabText(PageControl1->indexOf(TabSheet6), tr("走査"));
  if (TabSheet7 != nullptr) {
    PageControl1->setTabText(PageControl1->indexOf(TabSheet7), tr("ホール係数"));
  }
  if (TabSheet8 != nullptr) {
    PageControl1->setTabText(PageControl1->indexOf(TabSheet8), tr("ホール移動度"));
    // The mobility chart's title is passed in at each drawing, so it changes language only when
    // drawn again.
    RedrawMobility();
  }
  if (TabSheet9 != nullptr) {
    PageControl1->setTabText(PageControl1->indexOf(TabSheet9), tr("欠陥"));
  }
  // The curve names contain translated words too, but without points there is no curve to name.
  if (points_.fermiLevel.Count() > 0) NameCurrentCurves();
}

void TForm2::ShowMeasured(const QString& name, const MeasuredData& measured) {
  Build();
  // Hall data go to their own tabs and return early; other data are laid over the electron or the
  // hole chart according to their carrier.
  if (measured.Hall()) {
    AddHallTab();
    hallMeasured_ = std::make_unique<HallPoints>(HallPointsOf(measured.T, measured.density));
    hallModel_.reset();  // a model fitted to other data
    RedrawHall();
    PageControl1->setCurrentWidget(TabSheet7);
    // Joint data also give a mobility at each analysed temperature. The mobility tab is filled but
    // not brought forward: the Hall tab chosen above stays in front.
    if (measured.Joint()) {
      TransportCurves curves;
      for (const HallPoint& point : AnalyseHallData(measured)) {
        curves.T.push_back(point.T);
        curves.values.push_back(point.muH);
      }
      ShowHallMobility(curves);
    } else {
      // Forgets the mobility of earlier data, so that it is not shown beside these. RedrawMobility
      // then empties the chart, or does nothing if the tab was never made.
      mobility_.reset();
      RedrawMobility();
    }
    return;
  }
  const bool electrons = measured.carrier == MeasuredCarrier::Electrons;
  (electrons ? Analysis2 : Analysis3)->ShowMeasured(name, MeasuredPlotPoints(measured));
  PageControl1->setCurrentWidget(electrons ? TabSheet2 : TabSheet3);
}

void TForm2::SetUpAnalysis() {
  Analysis = new AnalysisBar(this);
  Analysis->resize(width(), Analysis->sizeHint().height());
  // Makes room for the bar above the window's contents, so it must run before Build records the
  // starting sizes.
  PlaceBarAbove(*this, *Analysis);
  Analysis1 = new ChartAnalysis(*Chart1, *Series1, ChartKindOf(ChartKind::FermiLevel));
  Analysis2 = new ChartAnalysis(*Chart2, *Series2, ChartKindOf(ChartKind::Electrons));
  Analysis3 = new ChartAnalysis(*Chart3, *Series3, ChartKindOf(ChartKind::Holes));
  ConnectAnalysisBar();
  AddChartActions();
  // Gives the log scale box its first state, for the tab in front at the start.
  SyncBarWithChartInFront();
}

// The analysis bar's tools, each acting on the chart in front (or on every chart).
void TForm2::ConnectAnalysisBar() {
  connect(Analysis->LogScale, &QCheckBox::toggled, this, [this](bool on) {
    // Null on tabs other than the first three. The sync afterwards sets the box to the scale the
    // chart really has, and copies it to the context menus.
    if (ChartAnalysis* analysis = CurrentAnalysis()) analysis->SetLogScale(on);
    SyncBarWithChartInFront();
  });
  connect(Analysis->XAxis, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Index 1 is temperature; any other index, also -1 for no selection, gives inverse
    // temperature. The three charts change together.
    const XAxisMode mode = index == 1 ? XAxisMode::Temperature : XAxisMode::InverseTemperature;
    for (ChartAnalysis* analysis : {Analysis1, Analysis2, Analysis3}) analysis->SetXAxis(mode);
  });
  connect(Analysis->FitPower, &QComboBox::currentIndexChanged, this, [this] {
    for (ChartAnalysis* analysis : {Analysis1, Analysis2, Analysis3}) {
      analysis->SetFitPower(Analysis->FitPower->currentData().toDouble());
    }
  });
  Analysis->BandEdges->setEnabled(false);  // until a calculation gives the levels
  connect(Analysis->BandEdges, &QCheckBox::toggled, this, [this](bool on) {
    Analysis1->ShowBandLines(on);
    // The band lines are drawn on the first chart, so switching them on brings that chart forward.
    // Switching them off leaves the tab as it is.
    if (on) PageControl1->setCurrentWidget(TabSheet1);
  });
  connect(Analysis->Keep, &QPushButton::clicked, this,
          [this] { RunAction([this] { KeepForComparison(); }); });
  connect(Analysis->Clear, &QPushButton::clicked, this,
          [this] { RunAction([this] { ClearComparison(); }); });
  connect(Analysis->SaveImage, &QPushButton::clicked, this,
          [this] { RunAction([this] { AskAndSaveImage(); }); });
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
    SyncBarWithChartInFront();
    // A view drawn while its tab was hidden spaces its labels again once laid out, for the
    // publication style's larger texts.
    if (Analysis->Publication->isChecked()) {
      // A zero delay runs this after the pending events, when the new tab has been laid out. The
      // page is asked for again inside because the user may have changed tabs meanwhile.
      QTimer::singleShot(0, this, [this] {
        if (PageControl1->currentWidget() == TabSheet5) Distribution->Redraw();
        if (PageControl1->currentWidget() == TabSheet6) Scan->Redraw();
      });
    }
  });
  connect(Analysis->Publication, &QCheckBox::toggled, this, &TForm2::ShowInPublicationStyle);
}

// The charts' context menus: the same tools as the bar's.
void TForm2::AddChartActions() {
  // Only the electron and hole charts get the log scale actions; the Fermi level chart has none.
  for (const auto& [chart, chartAnalysis] :
       {std::pair{Chart2, Analysis2}, std::pair{Chart3, Analysis3}}) {
    auto* log = new QAction(chart);
    log->setCheckable(true);
    ChartAnalysis* analysis = chartAnalysis;  // a plain variable: lambdas cannot capture bindings
    connect(log, &QAction::toggled, analysis, [this, analysis](bool on) {
      analysis->SetLogScale(on);
      SyncBarWithChartInFront();
    });
    log->setObjectName(QStringLiteral("LogScaleAction"));
    chart->addAction(log);
    auto* lowerLimit = new QAction(chart);
    // One callback sets the texts of both actions, so each pair needs a single registration.
    KeepTranslated(lowerLimit, [log, lowerLimit] {
      log->setText(tr("対数目盛"));
      lowerLimit->setText(tr("対数目盛の下限..."));
    });
    connect(lowerLimit, &QAction::triggered, this,
            [this, analysis] { RunAction([this, analysis] { AskLogLowerLimit(*analysis); }); });
    chart->addAction(lowerLimit);
  }
  for (const auto& [chart, chartAnalysis] :
       {std::pair{Chart1, Analysis1}, std::pair{Chart2, Analysis2}, std::pair{Chart3, Analysis3}}) {
    // Comes before the loop below because a context menu lists actions in the order they were
    // added: the legend's entries stand above the publication style and saving.
    AddLegendActions(*chart, *chartAnalysis);
  }
  for (QCustomPlot* chart : Charts()) {
    auto* publication = new QAction(chart);
    publication->setObjectName(QStringLiteral("PublicationAction"));
    publication->setCheckable(true);
    // Ticking this on one chart sets the bar's box, whose signal restyles all charts.
    // ShowInPublicationStyle then ticks the other charts' actions with their signals blocked, so
    // the chain ends there.
    connect(publication, &QAction::toggled, Analysis->Publication, &QCheckBox::setChecked);
    chart->addAction(publication);
    auto* save = new QAction(chart);
    KeepTranslated(save, [publication, save] {
      publication->setText(tr("論文用の書式"));
      save->setText(tr("画像として保存..."));
    });
    connect(save, &QAction::triggered, this, [this] { RunAction([this] { AskAndSaveImage(); }); });
    chart->addAction(save);
    // Makes a right click show the chart's own action list as its menu; without it the actions
    // added here would not appear.
    chart->setContextMenuPolicy(Qt::ActionsContextMenu);
  }
}

// A chart's context menu shows or hides its legend, and puts it in a corner or leaves it to go
// where the curves leave room.
void TForm2::AddLegendActions(QCustomPlot& chart, ChartAnalysis& analysis) {
  auto* shown = new QAction(&chart);
  shown->setObjectName(QStringLiteral("LegendShownAction"));
  shown->setCheckable(true);
  shown->setChecked(analysis.LegendShown());
  connect(shown, &QAction::toggled, &analysis, &ChartAnalysis::SetLegendShown);
  auto* place = new QAction(&chart);
  place->setObjectName(QStringLiteral("LegendPlaceAction"));
  auto* corners = new QMenu(&chart);
  // An action group is exclusive by default, so choosing one corner unticks the previous one.
  auto* choices = new QActionGroup(corners);
  const std::pair<std::optional<Qt::Alignment>, const char*> kCorners[] = {
      {std::nullopt, QT_TR_NOOP("自動 (曲線の少ない隅)")},
      {Qt::AlignTop | Qt::AlignLeft, QT_TR_NOOP("左上")},
      {Qt::AlignTop | Qt::AlignRight, QT_TR_NOOP("右上")},
      {Qt::AlignBottom | Qt::AlignLeft, QT_TR_NOOP("左下")},
      {Qt::AlignBottom | Qt::AlignRight, QT_TR_NOOP("右下")}};
  std::vector<std::pair<QAction*, const char*>> named;
  for (const auto& [corner, text] : kCorners) {
    QAction* choice = corners->addAction(QString());
    choice->setCheckable(true);
    // Only the automatic entry has no corner, so it is the one ticked at first.
    choice->setChecked(!corner);
    choices->addAction(choice);
    named.emplace_back(choice, text);
    // The corner is copied into the lambda, which runs long after this loop has ended. analysis is
    // held by reference and has to live as long as the connection; being the receiver, it ends the
    // connection when destroyed.
    connect(choice, &QAction::triggered, &analysis,
            [&analysis, corner = corner] { analysis.SetLegendCorner(corner); });
  }
  place->setMenu(corners);
  KeepTranslated(place, [shown, place, named] {
    shown->setText(tr("凡例を表示"));
    place->setText(tr("凡例の位置"));
    // named keeps the untranslated texts, so each change of language translates from the source
    // and not from the previous translation.
    for (const auto& [choice, text] : named) choice->setText(tr(text));
  });
  chart.addAction(shown);
  chart.addAction(place);
}

void TForm2::SyncBarWithChartInFront() {
  ChartAnalysis* analysis = CurrentAnalysis();
  const bool density = analysis == Analysis2 || analysis == Analysis3;
  // Without this, setting the box would fire toggled and write the scale back to the chart,
  // although only the display is being brought up to date.
  const QSignalBlocker quiet(Analysis->LogScale);
  Analysis->LogScale->setEnabled(density);
  // The density test comes first because analysis may be null: on a tab without an analysis the
  // box is off and disabled.
  Analysis->LogScale->setChecked(density && analysis->LogScale());
  // The charts' context menus say the same.
  for (auto [chart, chartAnalysis] : {std::pair{Chart2, Analysis2}, std::pair{Chart3, Analysis3}}) {
    if (auto* log = chart->findChild<QAction*>(QStringLiteral("LogScaleAction"))) {
      const QSignalBlocker quietAction(log);
      log->setChecked(chartAnalysis->LogScale());
    }
  }
}

QCustomPlot* TForm2::CurrentChart() const {
  // Gives a chart only for the first three tabs, the ones with a ChartAnalysis; ChartInFront
  // covers the rest.
  QWidget* page = PageControl1->currentWidget();
  if (page == TabSheet1) return Chart1;
  if (page == TabSheet2) return Chart2;
  if (page == TabSheet3) return Chart3;
  return nullptr;
}

ChartAnalysis* TForm2::CurrentAnalysis() const {
  QCustomPlot* chart = CurrentChart();
  return chart == Chart1   ? Analysis1
         : chart == Chart2 ? Analysis2
         : chart == Chart3 ? Analysis3
                           : nullptr;
}

void TForm2::KeepForComparison() {
  const std::array<ChartAnalysis*, 3> analyses{Analysis1, Analysis2, Analysis3};
  // Refuses only when all three current curves are kept already. If even one differs, the whole
  // set is kept again.
  if (std::all_of(analyses.begin(), analyses.end(),
                  [](const ChartAnalysis* analysis) { return analysis->CurrentIsKept(); })) {
    ShowNotice(tr("この曲線はすでに比較用に保持しています"));
    return;
  }
  // Curves are kept and cleared in sets of three, so the first chart's count stands for all.
  if (Analysis1->OverlayCount() == ChartAnalysis::kMostOverlays) {
    ShowNotice(tr("比較用に保持できるのは %1 組までです。クリアで空けてください")
                   .arg(ChartAnalysis::kMostOverlays));
    return;
  }
  // An unlabelled set is numbered after those already kept: with two kept, the new one is table 3.
  const QString label = label_.isEmpty() ? tr("表 %1").arg(Analysis1->OverlayCount() + 1) : label_;
  for (ChartAnalysis* analysis : analyses) {
    analysis->KeepAsOverlay(label);
    analysis->NameOverlaysAgainst(label_);
  }
}

void TForm2::ClearComparison() {
  for (ChartAnalysis* analysis : {Analysis1, Analysis2, Analysis3}) analysis->ClearOverlays();
}

QCustomPlot* TForm2::ChartInFront() const {
  // The plain charts are tried first, then the views, which own their charts.
  if (QCustomPlot* chart = CurrentChart()) return chart;
  QWidget* page = PageControl1->currentWidget();
  if (page == TabSheet5) return Distribution->Chart;
  if (page == TabSheet6) return Scan->Plot;
  // TabSheet7 to TabSheet9 are null until made. Without the null test, a missing current page
  // would match one of them and return a chart that does not exist.
  if (page != nullptr && page == TabSheet7) return Chart7;
  if (page != nullptr && page == TabSheet8) return Chart8;
  if (page != nullptr && page == TabSheet9) return Chart9;
  return Chart4;
}

std::vector<QCustomPlot*> TForm2::Charts() const {
  // Reads through Distribution and Scan, so it may be called only once Build has made them. The
  // charts of the later tabs are added only if they exist.
  std::vector<QCustomPlot*> charts{Chart1, Chart2, Chart3, Chart4, Distribution->Chart, Scan->Plot};
  if (Chart7 != nullptr) charts.push_back(Chart7);
  if (Chart8 != nullptr) charts.push_back(Chart8);
  if (Chart9 != nullptr) charts.push_back(Chart9);
  return charts;
}

void TForm2::AddHallTab() {
  // Makes the tab only once. A chart made this late missed the separator, size and style already
  // applied to the others, so each is applied here.
  if (TabSheet7 != nullptr) return;
  TabSheet7 = new QWidget;
  TabSheet7->setObjectName(QStringLiteral("TabSheet7"));
  PageControl1->addTab(TabSheet7, tr("ホール係数"));
  Chart7 = new QCustomPlot(TabSheet7);
  Chart7->setObjectName(QStringLiteral("Chart7"));
  SetChartSeparator(*Chart7, separator_);
  Chart7->setGeometry(Chart1->geometry());
  SetUpHallChart(*Chart7);
  if (Analysis->Publication->isChecked()) SetChartStyle(*Chart7, ChartStyle::Publication);
}

void TForm2::AddMobilityTab() {
  if (TabSheet8 != nullptr) return;
  TabSheet8 = new QWidget;
  TabSheet8->setObjectName(QStringLiteral("TabSheet8"));
  PageControl1->addTab(TabSheet8, tr("ホール移動度"));
  Chart8 = new QCustomPlot(TabSheet8);
  Chart8->setObjectName(QStringLiteral("Chart8"));
  SetChartSeparator(*Chart8, separator_);
  Chart8->setGeometry(Chart1->geometry());
  SetUpLogLogChart(*Chart8, true);
  if (Analysis->Publication->isChecked()) SetChartStyle(*Chart8, ChartStyle::Publication);
}

void TForm2::ShowHallMobility(const TransportCurves& curves) {
  Build();
  AddMobilityTab();
  // Keeps a copy, because RetranslateUi draws the curves again long after the caller's object may
  // be gone.
  mobility_ = std::make_unique<TransportCurves>(curves);
  RedrawMobility();
}

void TForm2::RedrawMobility() {
  if (Chart8 == nullptr) return;
  const ChartKindInfo& info = ChartKindOf(ChartKind::HallMobility);
  // With no mobility held, an empty list clears the old curves while the title and axes stay.
  ShowLogLogCurves(
      *Chart8,
      {ChartText(info.title), QStringLiteral("T [K]"), QString::fromUtf8(info.leftAxisTitle), true},
      mobility_ ? TransportCurveSet(*mobility_) : std::vector<LogLogCurve>{});
}

void TForm2::ShowFormation(const FormationDiagram& diagram) {
  Build();
  if (TabSheet9 == nullptr) {
    TabSheet9 = new QWidget;
    TabSheet9->setObjectName(QStringLiteral("TabSheet9"));
    PageControl1->addTab(TabSheet9, tr("欠陥"));
  }
  // The diagram lays out its own chart: a fresh one for each system.
  delete Chart9;
  Chart9 = new QCustomPlot(TabSheet9);
  Chart9->setObjectName(QStringLiteral("Chart9"));
  SetChartSeparator(*Chart9, separator_);
  Chart9->setGeometry(Chart1->geometry());
  if (startSize_.isValid()) {
    // Sized as resizeEvent would do it, since no resize may follow. If the window is 40 pixels
    // wider than when built, the chart is 40 wider than its starting width.
    Chart9->resize(startChartSize_ + (size() - startSize_).expandedTo(QSize(0, 0)));
  }
  if (Analysis->Publication->isChecked()) SetChartStyle(*Chart9, ChartStyle::Publication);
  ShowFormationDiagram(*Chart9, diagram);
  // A child added to a page that is already visible stays hidden until it is shown explicitly.
  Chart9->show();
  PageControl1->setCurrentWidget(TabSheet9);
}

void TForm2::ShowHallModel(HallPoints model) {
  Build();
  // RedrawHall uses Chart7 without a test, so the tab has to exist first. The measured points, if
  // any, are kept and drawn together with the new model.
  AddHallTab();
  hallModel_ = std::make_unique<HallPoints>(std::move(model));
  RedrawHall();
}

void TForm2::RedrawHall() {
  // Either part may be absent; an empty HallPoints stands in for it.
  ShowHall(*Chart7, hallModel_ ? *hallModel_ : HallPoints{},
           hallMeasured_ ? *hallMeasured_ : HallPoints{});
}

void TForm2::ShowInPublicationStyle(bool on) {
  for (QCustomPlot* chart : Charts()) {
    SetChartStyle(*chart, on ? ChartStyle::Publication : ChartStyle::Default);
    // Null for a chart that carries no such action. The blocker keeps setChecked from calling back
    // to the bar's box.
    if (auto* action = chart->findChild<QAction*>(QStringLiteral("PublicationAction"))) {
      const QSignalBlocker quiet(action);
      action->setChecked(on);
    }
    chart->replot();
  }
  // Labels placed among the curves are spaced for the texts' new size.
  for (ChartAnalysis* analysis : {Analysis1, Analysis2, Analysis3}) analysis->Redraw();
  Distribution->Redraw();
  Scan->Redraw();
}

void TForm2::SaveCurrentChartImage(const QString& path) {
  Build();
  QCustomPlot* chart = ChartInFront();
  // The chart's size on screen with the chosen scale. The fields after it hold only if no printed
  // width is chosen.
  ImageSize size{chart->width(), chart->height(), Analysis->PngScale->currentData().toDouble(),
                 std::nullopt, 0};
  const QVariant printed = Analysis->PngScale->currentData(AnalysisBar::kPrintedWidthRole);
  if (printed.isValid()) {
    const double width = printed.toDouble();
    // The height follows from the chart's proportions: a width of 80 mm for an 800 by 600 chart
    // gives 80 * 600 / 800 = 60 mm. The product is taken in floating point, so nothing is
    // truncated.
    size.millimetres = QSizeF(width, width * chart->height() / chart->width());
  }
  SaveChartImage(*chart, path, size);
}

void TForm2::AskAndSaveImage() {
  // No path means the user cancelled, and then nothing is saved.
  if (const std::optional<QString> path = ChooseExportFile(
          this, tr("画像として保存"),
          {tr("PNG 画像 (*.png)"), tr("SVG 画像 (*.svg)"), QStringLiteral("PDF (*.pdf)")})) {
    SaveCurrentChartImage(*path);
  }
}

void TForm2::UseDecimalSeparator(std::string_view separator) {
  // Stored even before anything is built; Build and the methods that add tabs read it from here.
  separator_ = std::string(separator);
  if (ui_ == nullptr) return;  // the charts take it when they are made
  for (QCustomPlot* chart : Charts()) {
    SetChartSeparator(*chart, separator_);
    chart->replot();
  }
}

void TForm2::AskLogLowerLimit(ChartAnalysis& analysis) {
  const std::optional<double> current = analysis.LogLowerLimit();
  bool confirmed = false;
  const QString text = QInputDialog::getText(
      this, tr("対数目盛の下限"), tr("対数目盛で示す最も小さい値 (空欄: 点のある限り下まで)"),
      QLineEdit::Normal,
      current ? QString::fromStdString(ShortestText(*current, separator_)) : QString(), &confirmed);
  // confirmed tells Cancel from an empty text: Cancel keeps the current limit, while an empty text
  // is passed on as an answer.
  if (confirmed) analysis.SetLogLowerLimit(ReadLogLowerLimit(text.toStdString(), separator_));
}

void TForm2::PlaceBeside(const QWidget& mainWindow) {
  if (placed_) return;
  // Set before the screen is looked up, so this is tried once only, and a window the user has
  // moved is not moved back.
  placed_ = true;
  const QScreen* screen = mainWindow.screen();
  if (screen == nullptr) return;
  move(PlaceBesideMainWindow(screen->availableGeometry(), mainWindow.frameGeometry(),
                             frameGeometry().size()));
}

bool TForm2::FollowsCalculations() const {
  // False until the window is built, as the bar with its check box does not exist before.
  return Analysis != nullptr && Analysis->AutoUpdate->isChecked();
}

void TForm2::MarkCurvesOutdated() {
  // A window never drawn has no curves to be older than anything.
  if (Analysis != nullptr && points_.fermiLevel.Count() > 0) Analysis->Outdated->show();
}

void TForm2::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!startSize_.isValid()) return;  // not built yet
  // Growth is held at zero or more in each direction, so the contents never go below their
  // starting size. A window built at 800 by 600 and now 700 by 650 gives a growth of 0 by 50.
  const QSize growth = (size() - startSize_).expandedTo(QSize(0, 0));
  Analysis->resize(width(), Analysis->height());
  PageControl1->resize(startPageSize_ + growth);
  for (QWidget* chart : std::initializer_list<QWidget*>{
           Chart1, Chart2, Chart3, Chart4, Distribution, Scan, Chart7, Chart8, Chart9}) {
    // The last three are null until their tabs are made. All are sized from the starting size and
    // not the present one, so repeated resizing adds up no error.
    if (chart != nullptr) chart->resize(startChartSize_ + growth);
  }
}

void TForm2::ShowBandLines(const std::vector<BandLine>& lines) {
  Build();
  Analysis1->SetBandLines(lines);
  // Without lines there is nothing to switch on, so the box is enabled only when some were given.
  Analysis->BandEdges->setEnabled(!lines.empty());
}

void TForm2::ShowCalculationSource(const CalculationResult* result) {
  Build();
  // No result and a result without rows are treated alike: both views are emptied, so that they do
  // not go on showing an earlier calculation.
  if (result == nullptr || result->rows.empty()) {
    Distribution->SetCalculation(std::nullopt, {});
    Scan->SetModel(std::nullopt);
    return;
  }
  Scan->SetModel(result->model);
  std::vector<DistributionView::Level> levels;
  // Each row gives its temperature and Fermi level, in the order of the table, so the distribution
  // view works with the calculated levels.
  for (const ModelRow& row : result->rows) levels.push_back({row.T, row.EF});
  Distribution->SetCalculation(result->model, std::move(levels));
}

void TForm2::ShowIonizedFractions(const IonizedFractions* fractions) {
  Build();
  // The pointer is handed on as it is, null included, and is not kept here.
  ShowIonization(*Chart4, fractions);
}
