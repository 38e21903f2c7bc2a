/*
 * Prepares a chart once and then redraws its single line as often as new points arrive. SetUpChart
 * hands back the curve it adds, and ShowSeries must be given that curve together with the same
 * chart, because it rescales and replots the chart after replacing the curve's data.
 */
#include "ui/chart_view.h"

#include <qcustomplot.h>

namespace {

// Axis labels written by the chart's label patterns rather than by Qt's number formats.
class PatternTicker : public QCPAxisTicker {
 public:
  explicit PatternTicker(AxisLabelPattern pattern) : pattern_(pattern) {}

 protected:
  // The locale, format and precision that the axis passes in are ignored; the pattern alone
  // decides the text.
  QString getTickLabel(double tick, const QLocale& /*locale*/, QChar /*format*/,
                       int /*precision*/) override {
    return QString::fromStdString(FormatAxisLabel(pattern_, tick));
  }

 private:
  AxisLabelPattern pattern_;
};

QFont AxisFont() {
  QFont font(QStringLiteral("ＭＳ Ｐ明朝"));
  // A size in pixels keeps the labels the same height whatever the screen's resolution.
  font.setPixelSize(12);
  return font;
}

void SetUpAxis(QCPAxis& axis, const QString& title, AxisLabelPattern pattern) {
  axis.setLabel(title);
  // Each axis gets a ticker of its own, since the two axes may use different patterns.
  axis.setTicker(QSharedPointer<QCPAxisTicker>(new PatternTicker(pattern)));
  axis.setLabelFont(AxisFont());
  axis.setTickLabelFont(AxisFont());
  axis.setLabelColor(Qt::black);
  axis.setTickLabelColor(Qt::black);
}

}  // namespace

QCPCurve* SetUpChart(QCustomPlot& chart, const ChartSettings& settings) {
  // The new row 0 pushes the axis rectangle down to row 1, which leaves the top cell free for the
  // title.
  chart.plotLayout()->insertRow(0);
  chart.plotLayout()->addElement(0, 0, new QCPTextElement(&chart, settings.title));
  SetUpAxis(*chart.xAxis, QStringLiteral("1000/T"), AxisLabelPattern::Grouped);
  SetUpAxis(*chart.yAxis, settings.leftAxisTitle, settings.leftAxisPattern);
  chart.legend->setVisible(false);
  chart.axisRect()->setBackground(Qt::NoBrush);
  chart.setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
  // With the chart as context object, the connection ends when the chart does, so the captured
  // reference cannot outlive it.
  QObject::connect(&chart, &QCustomPlot::mouseDoubleClick, &chart, [&chart] {
    chart.rescaleAxes();
    chart.replot();
  });

  // The constructor registers the curve with the chart, which owns and deletes it; callers must
  // not.
  auto* series = new QCPCurve(chart.xAxis, chart.yAxis);
  series->setPen(QPen(Qt::red));
  series->setScatterStyle(QCPScatterStyle::ssNone);
  series->removeFromLegend();
  return series;
}

void ShowSeries(QCustomPlot& chart, QCPCurve& series, const SeriesPoints& points) {
  QVector<QCPCurveData> data;
  data.reserve(static_cast<qsizetype>(points.Count()));
  // A curve is ordered by this running number and not by x, so the line may turn back on itself:
  // points with x 3, 5, 4 get 0, 1, 2 and are joined in that order.
  double order = 0;
  for (const SeriesPoint& point : points.Points()) data.append({order++, point.x, point.y});
  // The numbers already rise, so true tells the container to skip sorting. The former points are
  // replaced.
  series.data()->set(data, true);
  chart.rescaleAxes();
  chart.replot();
}
