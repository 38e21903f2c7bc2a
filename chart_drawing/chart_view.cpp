#include "chart_drawing/chart_view.h"

#include <qcustomplot.h>

#include <QCoreApplication>
#include <cmath>

#include "chart_drawing/chart_style.h"
#include "chart_drawing/japanese_faces.h"
#include "chart_drawing/keep_translated.h"

namespace {

// Axis labels written by the chart's label patterns rather than by Qt's number formats, on a
// linear ticker (QCPAxisTicker) or a logarithmic one (QCPAxisTickerLog).
template <class Ticker>
class PatternTicker : public Ticker {
 public:
  PatternTicker(const QCustomPlot& chart, AxisLabelPattern pattern)
      : chart_(chart), pattern_(pattern) {}

 protected:
  QString getTickLabel(double tick, const QLocale& /*locale*/, QChar /*format*/,
                       int /*precision*/) override {
    return QString::fromStdString(FormatAxisLabel(pattern_, tick, ChartSeparator(chart_)));
  }

 private:
  const QCustomPlot& chart_;  // whose axis the ticker serves, and so outlives it
  AxisLabelPattern pattern_;
};

// The logarithmic one draws no minor ticks where its major ticks stand more than a decade apart
// (a range of hundreds of decades, a narrow figure): QCustomPlot spaces them evenly in value
// between two major ticks, so that they crowd against the upper one into a black block.
class LogPatternTicker : public PatternTicker<QCPAxisTickerLog> {
 public:
  using PatternTicker<QCPAxisTickerLog>::PatternTicker;

 protected:
  QVector<double> createTickVector(double tickStep, const QCPRange& range) override {
    QVector<double> ticks = PatternTicker<QCPAxisTickerLog>::createTickVector(tickStep, range);
    constexpr double kOneDecadeAndSome = 15;
    decadesApart_ = ticks.size() >= 2 && ticks[0] > 0 && ticks[1] / ticks[0] > kOneDecadeAndSome;
    return ticks;
  }
  int getSubTickCount(double tickStep) override {
    return decadesApart_ ? 0 : PatternTicker<QCPAxisTickerLog>::getSubTickCount(tickStep);
  }

 private:
  bool decadesApart_ = false;
};

void SetUpAxis(QCPAxis& axis, const QString& title, AxisLabelPattern pattern) {
  axis.setLabel(title);
  axis.setTicker(MakeAxisTicker(*axis.parentPlot(), pattern, false));
  axis.setLabelFont(AxisFont());
  axis.setTickLabelFont(AxisFont());
  axis.setLabelColor(Qt::black);
  axis.setTickLabelColor(Qt::black);
}

}  // namespace

QFont AxisFont() {
  QFont font(kMinchoFace);
  font.setPixelSize(12);
  return font;
}

void SetUpPlainChart(QCustomPlot& chart) {
  chart.plotLayout()->insertRow(0);
  chart.plotLayout()->addElement(0, 0, new QCPTextElement(&chart, QString()));
  chart.xAxis->setLabel(QString::fromUtf8(kInverseTemperatureTitle));
  for (QCPAxis* axis : {chart.xAxis, chart.yAxis}) {
    axis->setLabelFont(AxisFont());
    axis->setTickLabelFont(AxisFont());
  }
}

QString ValuesTooLargeText() {
  return QCoreApplication::translate(
      "ChartView", "値が大きすぎるため、このグラフには描けません (絶対値 1E+250 以上)");
}

QString ChartText(const char* text) { return QCoreApplication::translate("ChartKind", text); }

ChartSettings ChartSettingsOf(ChartKind kind) {
  const ChartKindInfo& info = ChartKindOf(kind);
  return {ChartText(info.title), ChartText(info.leftAxisTitle), info.leftAxisPattern,
          ChartText(info.publicationLeftAxisTitle), kind};
}

QCPCurve* SetUpChart(QCustomPlot& chart, const ChartSettings& settings) {
  chart.plotLayout()->insertRow(0);
  chart.plotLayout()->addElement(0, 0, new QCPTextElement(&chart, settings.title));
  SetUpAxis(*chart.xAxis, QString::fromUtf8(kInverseTemperatureTitle), AxisLabelPattern::Grouped);
  SetUpAxis(*chart.yAxis, settings.leftAxisTitle, settings.leftAxisPattern);
  SetAxisTitle(*chart.yAxis, settings.leftAxisTitle, settings.publicationLeftAxisTitle);
  // A chart of the table keeps its titles in the chosen language.
  if (settings.kind) {
    KeepTranslated(&chart, [&chart, kind = *settings.kind] {
      const ChartSettings now = ChartSettingsOf(kind);
      SetChartTitle(chart, now.title);
      SetAxisTitle(*chart.yAxis, now.leftAxisTitle, now.publicationLeftAxisTitle);
      chart.replot(QCustomPlot::rpQueuedReplot);
    });
  }
  chart.legend->setVisible(false);
  chart.axisRect()->setBackground(Qt::NoBrush);
  chart.setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
  QObject::connect(&chart, &QCustomPlot::mouseDoubleClick, &chart, [&chart] {
    chart.rescaleAxes();
    chart.replot();
  });

  // Said in the chart when its values lie beyond what it can draw; hidden otherwise.
  auto* notice = new QCPItemText(&chart);
  notice->setObjectName(QString::fromLatin1(kChartNoticeName));
  notice->position->setType(QCPItemPosition::ptAxisRectRatio);
  notice->position->setCoords(0.5, 0.5);
  notice->setFont(AxisFont());
  notice->setColor(Qt::darkRed);
  notice->setVisible(false);

  auto* series = new QCPCurve(chart.xAxis, chart.yAxis);
  series->setPen(QPen(Qt::red));
  series->setScatterStyle(QCPScatterStyle::ssNone);
  series->removeFromLegend();
  return series;
}

void SetChartTitle(QCustomPlot& chart, const QString& title) {
  if (auto* element = qobject_cast<QCPTextElement*>(chart.plotLayout()->element(0, 0))) {
    element->setText(title);
    return;
  }
  chart.plotLayout()->insertRow(0);
  chart.plotLayout()->addElement(0, 0, new QCPTextElement(&chart, title, QFont(kGothicFace, 9)));
}

void ShowSeries(QCustomPlot& chart, QCPCurve& series, const SeriesPoints& points) {
  QVector<QCPCurveData> data;
  data.reserve(static_cast<qsizetype>(points.Count()));
  double order = 0;
  QCPRange xs, ys;
  for (const SeriesPoint& point : points.Points()) {
    data.append({order++, point.x, point.y});
    if (order == 1) {
      xs = QCPRange(point.x, point.x);
      ys = QCPRange(point.y, point.y);
    } else {
      xs.expand(point.x);
      ys.expand(point.y);
    }
  }
  series.data()->set(data, true);
  chart.rescaleAxes();
  // The chart draws values up to about 1e250 in size; beyond that its axes cannot hold them and
  // it would show empty axes without a word.
  const auto drawable = [](const QCPRange& range) {
    return std::abs(range.lower) < QCPRange::maxRange && std::abs(range.upper) < QCPRange::maxRange;
  };
  auto* notice = chart.findChild<QCPItemText*>(QString::fromLatin1(kChartNoticeName));
  const bool shown = data.isEmpty() || (drawable(xs) && drawable(ys));
  notice->setText(shown ? QString() : ValuesTooLargeText());
  notice->setVisible(!shown);
  chart.replot();
}

namespace {
constexpr const char* kSeparatorProperty = "decimalSeparator";
}  // namespace

void SetChartSeparator(QCustomPlot& chart, std::string_view separator) {
  chart.setProperty(kSeparatorProperty,
                    QString::fromUtf8(separator.data(), static_cast<qsizetype>(separator.size())));
}

std::string ChartSeparator(const QCustomPlot& chart) {
  const QVariant separator = chart.property(kSeparatorProperty);
  return separator.isValid() ? separator.toString().toStdString() : std::string(".");
}

QSharedPointer<QCPAxisTicker> MakeAxisTicker(const QCustomPlot& chart, AxisLabelPattern pattern,
                                             bool logarithmic) {
  if (logarithmic) {
    return QSharedPointer<QCPAxisTicker>(new LogPatternTicker(chart, pattern));
  }
  return QSharedPointer<QCPAxisTicker>(new PatternTicker<QCPAxisTicker>(chart, pattern));
}

void RaiseLabelAboveLines(QCPItemText& label) {
  label.setBrush(QBrush(Qt::white));
  label.setPadding(QMargins(1, 0, 1, 0));
  label.setLayer(QStringLiteral("legend"));
}
