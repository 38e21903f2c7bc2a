#pragma once

#include <QColor>
#include <QObject>
#include <QPen>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "chart_data/axis_label_format.h"
#include "chart_data/series_points.h"
#include "chart_data/slope_fit.h"
#include "number_texts/number_format.h"

class QCustomPlot;
class QCPCurve;
class QCPItemLine;
class QCPItemText;
class QMouseEvent;

// What the bottom axis shows: 1000/T as the description draws it, or T itself.
enum class XAxisMode { InverseTemperature, Temperature };

// The analysis tools of one chart of the graph window, on top of its red line: a logarithmic
// value axis (densities), T or 1000/T along the bottom, overlays kept for comparison, a read-out
// of the nearest point under the mouse, and the activation energy fitted over a range of points.
// With none of them in use the chart draws exactly as the plain chart does.
class ChartAnalysis : public QObject {
  Q_OBJECT

 public:
  // `kind` gives the quantity that names the values in the read-out and the notices ("EF", "n",
  // "p"), the label pattern and whether the values are densities.
  ChartAnalysis(QCustomPlot& chart, QCPCurve& current, const struct ChartKindInfo& kind);

  // The current points (X = 1000/T), drawn in red: `points` as the plain chart shows them (read
  // from the table's texts), `exact` from the numbers behind them, which every tool uses (and
  // the chart draws while a tool is in use).
  void SetCurrent(const SeriesPoints& points, const SeriesPoints& exact);
  void SetCurrent(const SeriesPoints& points);
  // The current curve's name in the legend ("現在の表" until set).
  void SetCurrentName(const QString& name);
  // Keeps the current points as an overlay named `label`, in the next colour; at most
  // kMostOverlays, and none twice.
  enum class KeepResult { Kept, NothingToKeep, AlreadyKept, Full };
  KeepResult KeepAsOverlay(const QString& label);
  // Whether an overlay holds exactly the current points.
  bool CurrentIsKept() const;
  void ClearOverlays();
  std::size_t OverlayCount() const { return overlays_.size(); }
  // Names each kept curve by what its label has that the current curve's `label` has not
  // (LabelDifferingFrom), on lines of at most kLongestLegendLine characters.
  void NameOverlaysAgainst(const QString& label);
  static constexpr int kLongestLegendLine = 40;
  // The legend: shown (as at start-up) or hidden; in the corner the curves leave free (nothing)
  // or in the corner chosen.
  void SetLegendShown(bool shown);
  bool LegendShown() const { return legendShown_; }
  void SetLegendCorner(std::optional<Qt::Alignment> corner);
  std::optional<Qt::Alignment> LegendCorner() const { return legendCorner_; }
  // Shows measured points (X = 1000/T) as markers without a line, named `label` in the legend,
  // in every axis mode and scale, until ClearOverlays; they do not count among the overlays.
  void ShowMeasured(const QString& label, const SeriesPoints& points);
  bool HasMeasured() const { return measured_ != nullptr; }
  // The band diagram behind the curve (the Fermi level chart): the edges, the intrinsic level and
  // the dopant levels, each labelled at the right edge; drawn while shown and present.
  void SetBandLines(std::vector<struct BandLine> lines);
  void ShowBandLines(bool on);
  bool BandLinesShown() const { return bandShown_; }

  void SetLogScale(bool on);
  bool LogScale() const { return log_; }
  // The lowest value a logarithmic axis shows (nothing: as low as the points go, as at start-up).
  void SetLogLowerLimit(std::optional<double> limit);
  std::optional<double> LogLowerLimit() const { return logLowerLimit_; }
  void SetXAxis(XAxisMode mode);

  // Fits ln(value / T^power) against 1/(kT) over the current points with T in [lowT, highT],
  // and draws the line over them with its slope in meV. Only on a logarithmic density chart.
  std::optional<SlopeFit> FitBetween(double lowT, double highT, double power);
  void ClearFit();
  // The power of T used by fits made with the mouse (shift and two clicks).
  void SetFitPower(double power) { fitPower_ = power; }

  // The read-out for a point on the screen: the nearest drawn point's T (as the table shows it),
  // 1000/T and value, or an empty text when nothing is drawn.
  QString ReadOut(const QPointF& position) const;

  // The text the chart shows under the fit's place: the fit, or why Shift and a click fit nothing.
  QString FitText() const;

  // The text the chart shows about points it leaves out, or empty.
  QString NoticeText() const;

  static constexpr std::size_t kMostOverlays = 8;
  // Where the legend goes: the corner chosen, else the one the curves leave freest; true when it
  // moved.
  bool PlaceLegend();

  // Draws everything again (after the chart's style changed, say).
  void Redraw();

 private:
  // The fit's note, broken into lines where it is wider than the axes.
  void WrapFitText();

  struct Overlay {
    QString label;
    SeriesPoints points;
    QCPCurve* curve;
  };

  void StackCurrentAboveOverlays();
  void PutCurrentFirstInLegend();
  void Draw(QCPCurve& curve, const SeriesPoints& points);
  void OnMouseMove(QMouseEvent* event);
  void OnMousePress(QMouseEvent* event);
  double XOf(double inverseTemperature) const;

  QCustomPlot& chart_;
  QCPCurve& current_;
  QPen currentPen_;  // the plain chart's pen of the current curve
  QString quantity_;
  AxisLabelPattern pattern_;
  bool density_;
  SeriesPoints points_;
  SeriesPoints exact_;
  std::vector<Overlay> overlays_;
  SeriesPoints measuredPoints_;
  QCPCurve* measured_ = nullptr;
  struct BandCurve {
    SeriesPoints points;
    QCPCurve* curve;
    QCPItemText* label;
    QCPItemLine* leader;  // from a label pushed off its line back to the line, else hidden
  };
  std::vector<BandCurve> bandLines_;
  bool bandShown_ = false;
  void DrawBandLines();
  void PlaceBandLabels();
  bool log_ = false;
  bool legendShown_ = true;
  std::optional<Qt::Alignment> legendCorner_;
  std::optional<double> logLowerLimit_;
  NumberPattern temperaturePattern_ = NumberPattern::Whole;  // as the table shows T
  XAxisMode xMode_ = XAxisMode::InverseTemperature;
  double fitPower_ = 0;
  std::optional<double> fitStart_;  // T of the first click of a fit
  QCPCurve* fitLine_ = nullptr;
  QCPItemText* notice_ = nullptr;
  QCPItemText* fitText_ = nullptr;
  std::function<QString()> fitLabel_;  // fitText_'s text in the language in force
};

// A lower limit for a logarithmic axis as the user types it, read with `separator`: empty
// for none, else a positive finite number (EConvertError, EInvalidModel otherwise).
std::optional<double> ReadLogLowerLimit(const std::string& text, std::string_view separator);

// The overlay colours: the Okabe-Ito palette, told apart with any colour vision.
QColor OverlayColor(std::size_t index);
