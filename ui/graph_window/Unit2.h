#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "chart_data/plot_points.h"
#include "chart_drawing/chart_analysis.h"

class AnalysisBar;
class QCPCurve;
class QCustomPlot;
class QTabWidget;
namespace Ui {
class TForm2;
}

// The graph window: a page control whose first three tabs hold one chart each, the Fermi level,
// the electron density and the hole density against 1000/T, followed by the analysis tabs
// (ionized fractions, the carriers in energy, scans). It is created hidden at start-up;
// closing it only hides it, and it keeps its charts and the tab in front.
class TForm2 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);
  ~TForm2() override;

  // Shows these points in the three charts in place of the former ones. `label` names them
  // when they are kept for comparison.
  void ShowPoints(PlotPoints points, QString label = QString());
  // The same with the points of the numbers behind the texts, which the analysis tools use.
  void ShowPoints(PlotPoints points, PlotPoints exact, QString label);
  // The ionized fractions of the last calculation on the fourth tab; nullptr when the table
  // came from a file, which holds none.
  void ShowIonizedFractions(const struct IonizedFractions* fractions);
  // Measured points as markers on the electron or the hole chart (as the data are), named
  // `name` in its legend until クリア; that chart comes to the front. Hall coefficients go to
  // the ホール係数 tab, added then, in place of the former data and model.
  void ShowMeasured(const QString& name, const struct MeasuredData& data);
  // The model's Hall coefficient (the fitted one) on the ホール係数 tab beside the measured
  // points, which ShowMeasured puts there for Hall data.
  void ShowHallModel(struct HallPoints model);
  // The Hall mobility of Hall data with the conductivity, against T on the ホール移動度 tab (added
  // with the first such data), and the joint fit's model and power laws over it.
  void ShowHallMobility(const struct TransportCurves& curves);
  // A defect system's formation-energy diagram on the 欠陥 tab (added with the first system).
  void ShowFormation(const struct FormationDiagram& diagram);
  // The band diagram the Fermi level chart draws under バンド端を表示; none (after 開く) greys
  // the choice out.
  void ShowBandLines(const std::vector<struct BandLine>& lines);
  // The calculation whose distributions in energy 分布 shows and whose model 走査 scans;
  // nothing after 開く.
  void ShowCalculationSource(const struct CalculationResult* result);
  const PlotPoints& Points() const { return points_; }

  // Builds the tabs, the charts and the tools (nullptr until then): the window is created empty
  // at start-up, and built on its first show, points or export. Nothing after the first call.
  void Build();
  void setVisible(bool visible) override;

  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;
  QWidget* TabSheet2 = nullptr;
  QWidget* TabSheet3 = nullptr;
  QCustomPlot* Chart1 = nullptr;
  QCustomPlot* Chart2 = nullptr;
  QCustomPlot* Chart3 = nullptr;
  QCPCurve* Series1 = nullptr;
  QCPCurve* Series2 = nullptr;
  QCPCurve* Series3 = nullptr;
  QWidget* TabSheet4 = nullptr;   // イオン化率
  QCustomPlot* Chart4 = nullptr;  // sum N+ / sum ND and sum N- / sum NA against 1000/T
  QWidget* TabSheet5 = nullptr;   // 分布
  class DistributionView* Distribution = nullptr;
  QWidget* TabSheet6 = nullptr;  // 走査
  class ScanView* Scan = nullptr;
  QWidget* TabSheet7 = nullptr;   // ホール係数, added with the first Hall data
  QCustomPlot* Chart7 = nullptr;  // |R_H| against 1000/T, its sign shown
  QWidget* TabSheet8 = nullptr;  // ホール移動度, added with the first data with the conductivity
  QCustomPlot* Chart8 = nullptr;  // mu_H against T on log-log axes
  QWidget* TabSheet9 = nullptr;   // 欠陥, added with the first defect system
  QCustomPlot* Chart9 = nullptr;  // its formation energies against EF, drawn anew for each

  // The analysis tools: the row above the tabs, and the tools of each of the three charts.
  AnalysisBar* Analysis = nullptr;
  ChartAnalysis* Analysis1 = nullptr;
  ChartAnalysis* Analysis2 = nullptr;
  ChartAnalysis* Analysis3 = nullptr;

  // 比較用に保持: the current curves of all three charts as one named overlay each; クリア.
  void KeepForComparison();
  void ClearComparison();
  // The chart in front, or nullptr when the ionized fractions are in front.
  QCustomPlot* CurrentChart() const;
  // The chart of the tab in front, whichever it is; and every chart of the window.
  QCustomPlot* ChartInFront() const;
  std::vector<QCustomPlot*> Charts() const;
  ChartAnalysis* CurrentAnalysis() const;
  // 画像として保存 of the chart in front to `path` (.png, .svg, .pdf), at the chart's size (PNG
  // at the chosen scale) or at the chosen column's width.
  void SaveCurrentChartImage(const QString& path);
  // Where the window opens first: beside `mainWindow` where it covers it least (right, left,
  // below), so that グラフを表示 stays in view; after that where the user last put it.
  void PlaceBeside(const QWidget& mainWindow);
  // Whether 自動更新 is on: each calculation redraws the charts.
  bool FollowsCalculations() const;
  // The table changed (calculated again, or loaded) and the charts did not follow: a note above
  // them says so until they are drawn again.
  void MarkCurvesOutdated();
  // The decimal separator of every chart and read-out ("." until given): the main window's.
  void UseDecimalSeparator(std::string_view separator);
  std::string_view DecimalSeparator() const { return separator_; }

 protected:
  void changeEvent(QEvent* event) override;
  // The page control and its charts grow with the window beyond its size at start-up.
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::string separator_ = ".";
  void SetUpAnalysis();
  void ConnectAnalysisBar();
  void AddChartActions();
  void RetranslateUi();
  // The legends' name of the table's curves: 現在の表, with the inputs they were drawn from.
  void NameCurrentCurves();
  void SyncBarWithChartInFront();
  void AddLegendActions(QCustomPlot& chart, ChartAnalysis& analysis);
  void AskAndSaveImage();
  void AskLogLowerLimit(ChartAnalysis& analysis);
  void ShowInPublicationStyle(bool on);
  void AddHallTab();
  void RedrawHall();
  void AddMobilityTab();
  void RedrawMobility();

  std::unique_ptr<Ui::TForm2> ui_;
  std::unique_ptr<struct HallPoints> hallModel_, hallMeasured_;
  std::unique_ptr<struct TransportCurves> mobility_;
  PlotPoints points_;
  QString label_;
  bool placed_ = false;
  QSize startSize_;  // the window's, the page control's and the charts' sizes at start-up
  QSize startPageSize_;
  QSize startChartSize_;
};

// The graph window, from its creation at start-up until the program ends.
extern TForm2* Form2;
