#pragma once

#include <QFont>
#include <QSharedPointer>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "chart_data/axis_label_format.h"
#include "chart_data/chart_kinds.h"
#include "chart_data/series_points.h"

class QCustomPlot;
class QCPCurve;
class QCPAxisTicker;
class QCPItemText;

struct ChartSettings {
  QString title;
  QString leftAxisTitle;
  AxisLabelPattern leftAxisPattern;
  QString publicationLeftAxisTitle;  // the left axis's title in the publication style
  std::optional<ChartKind> kind;     // the table's entry the texts come from, if any
};

// A text of the chart table (chart/chart_kinds.h) in the chosen language.
QString ChartText(const char* text);

// A chart of the graph window as its entry in kChartKinds describes it.
ChartSettings ChartSettingsOf(ChartKind kind);

// Sets a chart up as the graph window shows it: its title, "1000/T" under the bottom axis, the
// axis labels by our own patterns in the Mincho face, zoom and pan with the mouse (a double
// click goes back to the whole curve), and one red line without marks or legend entry.
// Returns that line.
QCPCurve* SetUpChart(QCustomPlot& chart, const ChartSettings& settings);

// The charts' face for axes, legends and notes.
QFont AxisFont();

// A chart drawn by its own graphs rather than the table's series (the ionized fractions, the
// Hall coefficient): an empty title row (SetChartTitle fills it), 1000/T below, both axes in
// AxisFont.
void SetUpPlainChart(QCustomPlot& chart);

// A label among a chart's lines (a level's name): on a white ground and above every line and
// curve, so that none crosses it.
void RaiseLabelAboveLines(QCPItemText& label);

// The title above a chart drawn anew from time to time (the distributions, the scans): the
// title row made on the first call, its text replaced on the next.
void SetChartTitle(QCustomPlot& chart, const QString& title);

// The notice a chart shows when its values are too large to draw, and the name of its item.
QString ValuesTooLargeText();
inline constexpr const char* kChartNoticeName = "ChartNotice";

// Draws the line through the points in their list order and scales the axes to them. Values
// that the chart cannot draw are said so in the chart.
void ShowSeries(QCustomPlot& chart, QCPCurve& series, const SeriesPoints& points);

// The decimal separator a chart writes its numbers with (axis labels, titles, read-outs): a value
// the chart holds, given by whoever shows it; "." until given. Setting it does not redraw.
void SetChartSeparator(QCustomPlot& chart, std::string_view separator);
std::string ChartSeparator(const QCustomPlot& chart);

// The ticker of an axis of `chart` under a label pattern: linear, or logarithmic with a label at
// each power of ten ("1E+16" in the Scientific pattern); its labels take the chart's separator.
QSharedPointer<QCPAxisTicker> MakeAxisTicker(const QCustomPlot& chart, AxisLabelPattern pattern,
                                             bool logarithmic);
