#include "chart_drawing/chart_analysis.h"

#include <qcustomplot.h>

#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <limits>

#include "base/exceptions.h"
#include "chart_data/band_lines.h"
#include "chart_data/chart_kinds.h"
#include "chart_drawing/band_line_drawing.h"
#include "chart_drawing/chart_style.h"
#include "chart_drawing/chart_view.h"
#include "chart_drawing/curve_labels.h"
#include "chart_drawing/legend_placement.h"
#include "chart_drawing/keep_translated.h"
#include "number_texts/number_format.h"
#include "number_texts/number_parse.h"
#include "number_texts/result_columns.h"

namespace {

constexpr double kMillielectronvolt = 1000;
constexpr double kOverlayWidth = 1.5;
constexpr double kCurrentWidthAmongOverlays = 2.5;
const QString kCurrentLayer = QStringLiteral("current");

bool SamePoints(const SeriesPoints& a, const SeriesPoints& b) {
  return std::equal(
      a.Points().begin(), a.Points().end(), b.Points().begin(), b.Points().end(),
      [](const SeriesPoint& p, const SeriesPoint& q) { return p.x == q.x && p.y == q.y; });
}

QString Number(NumberPattern pattern, double value, std::string_view separator) {
  return QString::fromStdString(FormatNumber(pattern, value, separator));
}

// A number with two decimals and the regional separator, as the axes show theirs.
QString TwoDecimals(double value, std::string_view separator) {
  return QString::number(value, 'f', 2)
      .replace(QLatin1Char('.'), QString::fromStdString(std::string(separator)));
}

// Whether a temperature read back from 1000/T is whole, as the table's grid decides its pattern.
bool IsWhole(double T) { return std::abs(T - std::round(T)) <= 1e-9 * std::max(1.0, T); }

QString PowerText(double power) {
  if (power == 0.75) return QStringLiteral("3/4");
  if (power == 1.5) return QStringLiteral("3/2");
  return QString::number(power);
}

}  // namespace

QColor OverlayColor(std::size_t index) {
  static const QColor kPalette[] = {QColor(0xE6, 0x9F, 0x00), QColor(0x56, 0xB4, 0xE9),
                                    QColor(0x00, 0x9E, 0x73), QColor(0xF0, 0xE4, 0x42),
                                    QColor(0x00, 0x72, 0xB2), QColor(0xD5, 0x5E, 0x00),
                                    QColor(0xCC, 0x79, 0xA7), QColor(0x00, 0x00, 0x00)};
  return kPalette[index % std::size(kPalette)];
}

std::optional<double> ReadLogLowerLimit(const std::string& text, std::string_view separator) {
  if (QString::fromStdString(text).trimmed().isEmpty()) return std::nullopt;
  const long double value = ParseNumber(text, separator);
  if (!(value > 0) || !std::isfinite(static_cast<double>(value))) {
    throw EInvalidInput(ChartAnalysis::tr("対数目盛の下限は正の有限の値にしてください: %1")
                            .arg(QString::fromStdString(text))
                            .toStdString());
  }
  return static_cast<double>(value);
}

ChartAnalysis::ChartAnalysis(QCustomPlot& chart, QCPCurve& current, const ChartKindInfo& kind)
    : QObject(&chart),
      chart_(chart),
      current_(current),
      quantity_(QString::fromUtf8(kind.quantity)),
      pattern_(kind.leftAxisPattern),
      density_(kind.density) {
  current_.setName(tr("現在の表"));
  currentPen_ = current_.pen();
  notice_ = new QCPItemText(&chart_);
  notice_->setObjectName(QStringLiteral("AnalysisNotice"));
  notice_->position->setType(QCPItemPosition::ptAxisRectRatio);
  notice_->position->setCoords(0.5, 0.04);
  notice_->setPositionAlignment(Qt::AlignTop | Qt::AlignHCenter);
  notice_->setVisible(false);
  fitText_ = new QCPItemText(&chart_);
  fitText_->setObjectName(QStringLiteral("FitText"));
  fitText_->position->setType(QCPItemPosition::ptAxisRectRatio);
  fitText_->position->setCoords(0.02, 0.96);
  fitText_->setPositionAlignment(Qt::AlignBottom | Qt::AlignLeft);
  fitText_->setColor(QColor(0x00, 0x72, 0xB2));
  fitText_->setTextAlignment(Qt::AlignLeft);
  fitText_->setVisible(false);
  // Once the chart is laid out at its size, the fit's note is wrapped to the axes' width.
  connect(&chart_, &QCustomPlot::afterLayout, this, [this] { WrapFitText(); });
  // The labels in the chart follow a change of language.
  KeepTranslated(this, [this] {
    if (fitText_->visible() && fitLabel_) fitText_->setText(fitLabel_());
    if (notice_->visible()) notice_->setText(NoticeText());
    chart_.replot(QCustomPlot::rpQueuedReplot);
  });
  connect(&chart_, &QCustomPlot::mouseMove, this, &ChartAnalysis::OnMouseMove);
  connect(&chart_, &QCustomPlot::mousePress, this, &ChartAnalysis::OnMousePress);
  // Once the chart knows its size and ranges, and again after each change of them.
  // Inside a replot another one can only be queued.
  connect(&chart_, &QCustomPlot::afterLayout, this, [this] {
    if (!overlays_.empty() && PlaceLegend()) {
      chart_.replot(QCustomPlot::rpQueuedReplot);
    }
  });
}

void ChartAnalysis::SetCurrent(const SeriesPoints& points) { SetCurrent(points, points); }

// The legend names the current curve first, then the others in the order they came (the kept
// curves in the order they were kept), whenever the current curve joined it later.
void ChartAnalysis::PutCurrentFirstInLegend() {
  QCPLegend& legend = *chart_.legend;
  QCPPlottableLegendItem* first =
      legend.itemCount() > 0 ? qobject_cast<QCPPlottableLegendItem*>(legend.item(0)) : nullptr;
  if (!legend.hasItemWithPlottable(&current_) || (first && first->plottable() == &current_)) {
    return;
  }
  std::vector<QCPAbstractPlottable*> order{&current_};
  for (int i = 0; i < legend.itemCount(); ++i) {
    auto* item = qobject_cast<QCPPlottableLegendItem*>(legend.item(i));
    if (item == nullptr) return;  // an item of another kind: the order stays as it is
    if (item->plottable() != &current_) order.push_back(item->plottable());
  }
  for (QCPAbstractPlottable* plottable : order) plottable->removeFromLegend();
  for (QCPAbstractPlottable* plottable : order) plottable->addToLegend();
}

void ChartAnalysis::SetCurrent(const SeriesPoints& points, const SeriesPoints& exact) {
  points_ = points;
  exact_ = exact;
  temperaturePattern_ = TemperaturePattern(
      std::all_of(exact_.Points().begin(), exact_.Points().end(),
                  [](const SeriesPoint& point) { return IsWhole(1000 / point.x); }));
  ClearFit();
  Redraw();
}

void ChartAnalysis::SetCurrentName(const QString& name) {
  current_.setName(name);
  chart_.replot();
}

ChartAnalysis::KeepResult ChartAnalysis::KeepAsOverlay(const QString& label) {
  if (points_.Count() == 0) return KeepResult::NothingToKeep;
  if (CurrentIsKept()) return KeepResult::AlreadyKept;
  if (overlays_.size() == kMostOverlays) return KeepResult::Full;
  auto* curve = new QCPCurve(chart_.xAxis, chart_.yAxis);
  curve->setPen(QPen(OverlayColor(overlays_.size()), kOverlayWidth));
  curve->setName(label);
  overlays_.push_back({label, exact_, curve});
  Redraw();
  return KeepResult::Kept;
}

void ChartAnalysis::NameOverlaysAgainst(const QString& label) {
  for (Overlay& overlay : overlays_) {
    overlay.curve->setName(
        WrappedLabel(LabelDifferingFrom(overlay.label, label), kLongestLegendLine));
  }
  chart_.replot();
}

void ChartAnalysis::SetLegendShown(bool shown) {
  legendShown_ = shown;
  Redraw();
}

void ChartAnalysis::SetLegendCorner(std::optional<Qt::Alignment> corner) {
  legendCorner_ = corner;
  Redraw();
}

bool ChartAnalysis::PlaceLegend() {
  // The band diagram's labels stand at the right edge: the legend keeps to the left.
  if (legendCorner_) return PlaceLegendInCorner(chart_, *legendCorner_);
  return PlaceLegendWhereFewestPoints(chart_, bandShown_ && !bandLines_.empty());
}

bool ChartAnalysis::CurrentIsKept() const {
  return std::any_of(overlays_.begin(), overlays_.end(),
                     [this](const Overlay& overlay) { return SamePoints(overlay.points, exact_); });
}

void ChartAnalysis::ClearOverlays() {
  for (Overlay& overlay : overlays_) chart_.removePlottable(overlay.curve);
  overlays_.clear();
  if (measured_ != nullptr) chart_.removePlottable(measured_);
  measured_ = nullptr;
  measuredPoints_ = {};
  Redraw();
}

void ChartAnalysis::SetBandLines(std::vector<BandLine> lines) {
  for (BandCurve& band : bandLines_) {
    chart_.removePlottable(band.curve);
    chart_.removeItem(band.label);
    chart_.removeItem(band.leader);
  }
  bandLines_.clear();
  for (BandLine& line : lines) {
    auto* curve = new QCPCurve(chart_.xAxis, chart_.yAxis);
    curve->removeFromLegend();
    const QPen pen = BandLinePen(line);
    curve->setPen(pen);
    auto* label = new QCPItemText(&chart_);
    label->setText(QString::fromStdString(line.label));
    label->setPositionAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setColor(pen.color());
    label->setClipToAxisRect(true);
    RaiseLabelAboveLines(*label);
    auto* leader = new QCPItemLine(&chart_);
    leader->setPen(QPen(pen.color(), 1));
    leader->setClipToAxisRect(true);
    leader->setVisible(false);
    for (QCPItemPosition* end : {leader->start, leader->end}) {
      end->setTypeX(QCPItemPosition::ptAxisRectRatio);
      end->setTypeY(QCPItemPosition::ptPlotCoords);
    }
    bandLines_.push_back({std::move(line.points), curve, label, leader});
  }
  Redraw();
}

void ChartAnalysis::ShowBandLines(bool on) {
  bandShown_ = on;
  Redraw();
}

// The labels at the right edge of the axes, each just above the right end of its line.
void ChartAnalysis::PlaceBandLabels() {
  std::vector<EdgeLabel> labels;
  for (BandCurve& band : bandLines_) {
    const auto& data = *band.curve->data();
    if (data.isEmpty()) continue;
    const auto right = std::max_element(
        data.constBegin(), data.constEnd(),
        [](const QCPCurveData& a, const QCPCurveData& b) { return a.key < b.key; });
    labels.push_back({band.label, right->value});
  }
  PlaceLabelsAtRightEdge(chart_, labels);
  // A label pushed up off its line, where lines lie close together, is joined to it by a short
  // leader at the right edge, so that it is clear which line it names.
  const double range = chart_.yAxis->range().size();
  const double line = range * std::max(1.0 / 20, 1.1 * TextLineFraction(chart_));
  for (BandCurve& band : bandLines_) {
    const auto match = std::find_if(labels.begin(), labels.end(),
                                    [&band](const EdgeLabel& l) { return l.label == band.label; });
    if (match == labels.end()) {
      band.leader->setVisible(false);
      continue;
    }
    const double labelY = band.label->position->coords().y();
    const double pushed = labelY - match->y;
    // Half a line above is where every label stands; a leader only for those pushed further.
    const bool far = pushed > 0.75 * line;
    band.leader->setVisible(far && band.label->visible());
    if (!far) continue;
    constexpr double kRightEdge = 0.997;
    band.leader->start->setCoords(kRightEdge, match->y);
    band.leader->end->setCoords(kRightEdge, labelY - 0.4 * line);
  }
}

// The lines, and each label above the right end of its line.
void ChartAnalysis::DrawBandLines() {
  const bool shown = bandShown_ && !bandLines_.empty();
  for (BandCurve& band : bandLines_) {
    band.curve->setVisible(shown);
    band.label->setVisible(shown);
    if (!shown) band.leader->setVisible(false);
    if (!shown) continue;
    Draw(*band.curve, band.points);
  }
}

void ChartAnalysis::ShowMeasured(const QString& label, const SeriesPoints& points) {
  if (measured_ == nullptr) {
    measured_ = new QCPCurve(chart_.xAxis, chart_.yAxis);
    measured_->setLineStyle(QCPCurve::lsNone);
    measured_->setScatterStyle(
        QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(Qt::black, 1.2), Qt::white, 6));
  }
  measured_->setName(label);
  measuredPoints_ = points;
  // Past a few thousand markers a chart shows only their crowd; drawing each of 100,000 would
  // take seconds. Every k-th is drawn then, evenly through the data.
  constexpr std::size_t kMostMarkers = 4000;
  measured_->setScatterSkip(static_cast<int>(points.Count() / kMostMarkers));
  Redraw();
}

void ChartAnalysis::SetLogScale(bool on) {
  if (!density_ || on == log_) return;
  log_ = on;
  ClearFit();
  chart_.yAxis->setScaleType(log_ ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
  chart_.yAxis->setTicker(MakeAxisTicker(chart_, pattern_, log_));
  Redraw();
}

void ChartAnalysis::SetLogLowerLimit(std::optional<double> limit) {
  logLowerLimit_ = limit;
  Redraw();
}

void ChartAnalysis::SetXAxis(XAxisMode mode) {
  if (mode == xMode_) return;
  xMode_ = mode;
  chart_.xAxis->setLabel(QString::fromUtf8(
      mode == XAxisMode::Temperature ? kTemperatureTitle : kInverseTemperatureTitle));
  ClearFit();
  Redraw();
}

double ChartAnalysis::XOf(double inverseTemperature) const {
  return xMode_ == XAxisMode::Temperature ? 1000 / inverseTemperature : inverseTemperature;
}

void ChartAnalysis::Draw(QCPCurve& curve, const SeriesPoints& points) {
  QVector<QCPCurveData> data;
  double order = 0;
  for (const SeriesPoint& point : points.Points()) {
    if (log_ && !(point.y > 0)) continue;
    data.append({order++, XOf(point.x), point.y});
  }
  curve.data()->set(data, true);
}

void ChartAnalysis::Redraw() {
  const bool bands = bandShown_ && !bandLines_.empty();
  const bool plain = !log_ && xMode_ == XAxisMode::InverseTemperature && overlays_.empty() &&
                     measured_ == nullptr && !bands;
  if (plain) {
    // Exactly the plain chart.
    DrawBandLines();
    ShowSeries(chart_, current_, points_);
  } else {
    Draw(current_, exact_);
    for (Overlay& overlay : overlays_) Draw(*overlay.curve, overlay.points);
    if (measured_ != nullptr) Draw(*measured_, measuredPoints_);
    DrawBandLines();
    chart_.rescaleAxes();
    if (bands) {
      // Room above the conduction-band edge for the labels.
      const QCPRange range = chart_.yAxis->range();
      chart_.yAxis->setRangeUpper(range.upper + 0.16 * range.size());
    }
    if (log_ && logLowerLimit_ && chart_.yAxis->range().lower < *logLowerLimit_ &&
        chart_.yAxis->range().upper > *logLowerLimit_) {
      chart_.yAxis->setRangeLower(*logLowerLimit_);
    }
  }
  const bool legend = (!overlays_.empty() || measured_ != nullptr) && legendShown_;
  chart_.legend->setVisible(legend);
  // A current curve without points (no table yet) is not named.
  if (!legend || exact_.Count() == 0) {
    current_.removeFromLegend();
  } else if (!chart_.legend->hasItemWithPlottable(&current_)) {
    current_.addToLegend();
  }
  PutCurrentFirstInLegend();
  StackCurrentAboveOverlays();
  const QString notice = NoticeText();
  notice_->setText(notice);
  notice_->setVisible(!notice.isEmpty());
  chart_.replot();
  if (bands) {
    PlaceBandLabels();
    chart_.replot();
  }
  if (legend) {
    // A chart on a page not yet shown has not had its size.
    if (chart_.viewport() != chart_.rect()) {
      chart_.setViewport(chart_.rect());
      chart_.replot();
    }
    // Laid out again with the legend where the last layout (this one's or an earlier) put it.
    PlaceLegend();
    chart_.replot();
  }
}

// Among overlays the current curve is drawn last and wider, so that it stays in view; alone it
// is drawn as the plain chart draws it.
void ChartAnalysis::StackCurrentAboveOverlays() {
  if (overlays_.empty()) {
    current_.setLayer(QStringLiteral("main"));
    current_.setPen(currentPen_);
    return;
  }
  if (chart_.layer(kCurrentLayer) == nullptr) {
    chart_.addLayer(kCurrentLayer, chart_.layer(QStringLiteral("main")), QCustomPlot::limAbove);
  }
  current_.setLayer(kCurrentLayer);
  QPen wide = currentPen_;
  wide.setWidthF(kCurrentWidthAmongOverlays);
  current_.setPen(wide);
}

QString ChartAnalysis::NoticeText() const {
  if (!log_) return {};
  std::size_t zeros = 0;
  for (const SeriesPoint& point : exact_.Points()) zeros += point.y > 0 ? 0 : 1;
  if (zeros == 0) return {};
  return tr("%1 = 0 の %2 点は対数目盛に描けないため描いていません").arg(quantity_).arg(zeros);
}

std::optional<SlopeFit> ChartAnalysis::FitBetween(double lowT, double highT, double power) {
  ClearFit();
  if (!log_ || !density_) return std::nullopt;
  std::vector<double> T, values;
  for (const SeriesPoint& point : exact_.Points()) {
    T.push_back(1000 / point.x);
    values.push_back(point.y);
  }
  const std::optional<SlopeFit> fit = FitActivation(T, values, lowT, highT, power);
  if (!fit) return fit;
  fitLine_ = new QCPCurve(chart_.xAxis, chart_.yAxis);
  fitLine_->setPen(QPen(QColor(0x00, 0x72, 0xB2), 2, Qt::DashLine));
  fitLine_->removeFromLegend();
  QVector<QCPCurveData> line;
  double order = 0;
  for (std::size_t i = 0; i < T.size(); ++i) {
    if (!(T[i] >= std::min(lowT, highT) && T[i] <= std::max(lowT, highT)) || !(values[i] > 0)) {
      continue;
    }
    const double y =
        std::exp(fit->intercept + fit->slope * InverseThermalEnergy(T[i])) * std::pow(T[i], power);
    line.append({order++, XOf(1000 / T[i]), y});
  }
  fitLine_->data()->set(line, true);
  fitLabel_ = [this, fit = *fit, power] {
    QString text =
        tr("傾き %1 meV").arg(TwoDecimals(fit.slope * kMillielectronvolt, ChartSeparator(chart_)));
    if (!std::isnan(fit.standardError)) {
      text += QStringLiteral(" ± %1").arg(
          TwoDecimals(fit.standardError * kMillielectronvolt, ChartSeparator(chart_)));
    }
    text += tr(" (ln(%1/T^%2) 対 1/kT, %3 点").arg(quantity_, PowerText(power)).arg(fit.used);
    if (fit.leftOut > 0) text += tr(", 0 の %1 点を除く").arg(fit.leftOut);
    return text + QStringLiteral(")");
  };
  fitText_->setText(fitLabel_());
  fitText_->setVisible(true);
  chart_.replot();
  return fit;
}

void ChartAnalysis::ClearFit() {
  fitStart_.reset();
  if (fitLine_ != nullptr) {
    chart_.removePlottable(fitLine_);
    fitLine_ = nullptr;
  }
  fitText_->setVisible(false);
}

void ChartAnalysis::WrapFitText() {
  if (!fitText_->visible() || !fitLabel_) return;
  const QString whole = fitLabel_();
  const QFontMetricsF metrics(fitText_->font());
  const QMargins padding = fitText_->padding();
  // The note starts 2 % in from the left edge of the axes and keeps as much from the right.
  const double room = chart_.axisRect()->width() * 0.96 - padding.left() - padding.right();
  // Whole words to a line, as many as fit; on axes narrower than a word (a chart not yet laid
  // out) the note stays one line.
  const QStringList words = whole.split(QLatin1Char(' '));
  for (const QString& word : words) {
    if (metrics.horizontalAdvance(word) > room) {
      fitText_->setText(whole);
      return;
    }
  }
  QStringList lines;
  for (const QString& word : words) {
    if (!lines.isEmpty() &&
        metrics.horizontalAdvance(lines.back() + QLatin1Char(' ') + word) <= room) {
      lines.back() += QLatin1Char(' ') + word;
    } else {
      lines.append(word);
    }
  }
  fitText_->setText(lines.join(QLatin1Char('\n')));
}

QString ChartAnalysis::FitText() const {
  return fitText_->visible() ? fitText_->text() : QString();
}

QString ChartAnalysis::ReadOut(const QPointF& position) const {
  const SeriesPoint* nearest = nullptr;
  double best = std::numeric_limits<double>::infinity();
  for (const SeriesPoint& point : exact_.Points()) {
    if (log_ && !(point.y > 0)) continue;
    const double dx = chart_.xAxis->coordToPixel(XOf(point.x)) - position.x();
    const double dy = chart_.yAxis->coordToPixel(point.y) - position.y();
    if (dx * dx + dy * dy < best) {
      best = dx * dx + dy * dy;
      nearest = &point;
    }
  }
  if (nearest == nullptr) return {};
  const NumberPattern valuePattern =
      density_ ? NumberPattern::Scientific : NumberPattern::FiveDecimals;
  return QStringLiteral("T = %1 K\n1000/T = %2\n%3 = %4")
      .arg(Number(temperaturePattern_, 1000 / nearest->x, ChartSeparator(chart_)),
           Number(NumberPattern::FiveDecimals, nearest->x, ChartSeparator(chart_)), quantity_,
           Number(valuePattern, nearest->y, ChartSeparator(chart_)));
}

void ChartAnalysis::OnMouseMove(QMouseEvent* event) {
  const QString text = ReadOut(event->position());
  if (text.isEmpty()) return;
  QToolTip::showText(event->globalPosition().toPoint(), text, &chart_);
}

// Shift and two clicks on a logarithmic density chart fit the points between them.
void ChartAnalysis::OnMousePress(QMouseEvent* event) {
  if (!(event->modifiers() & Qt::ShiftModifier) || !density_) return;
  if (!log_) {
    fitLabel_ = [] { return tr("傾きの当てはめには対数目盛を選んでください"); };
    fitText_->setText(fitLabel_());
    fitText_->setVisible(true);
    chart_.replot();
    return;
  }
  const double x = chart_.xAxis->pixelToCoord(event->position().x());
  const double T = xMode_ == XAxisMode::Temperature ? x : 1000 / x;
  if (!fitStart_) {
    ClearFit();
    fitStart_ = T;
    return;
  }
  const double start = *fitStart_;
  FitBetween(start, T, fitPower_);
}
