#include "chart_drawing/chart_style.h"

#include <qcustomplot.h>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <functional>

#include "chart_data/chart_kinds.h"
#include "chart_drawing/chart_view.h"
#include "chart_drawing/japanese_faces.h"
#include "chart_drawing/legend_placement.h"

namespace {

constexpr int kSmallestAxes = 40;  // px: below this a chart is not laid out yet (a hidden tab's)
constexpr const char* kStyleProperty = "carrierChartStyle";
constexpr const char* kFollowedProperty = "carrierStyleFollowed";
constexpr const char* kPublicationTitleProperty = "carrierPublicationTitle";
constexpr const char* kTitleForProperty = "carrierPublicationTitleFor";

// Sizes at print, in points (1/72 inch), chosen for a figure printed one column (85 mm) wide and
// still read at half that: journals ask for 6-8 pt at final size and lines of at least 0.5 pt.
constexpr double kTickLabelPoints = 7;
constexpr double kTitlePoints = 8;  // axis titles and the chart's title
constexpr double kTextPoints = 7;   // the legend, notes and labels in the chart
constexpr double kAxisLinePoints = 0.6;
constexpr double kGridLinePoints = 0.35;
constexpr double kDataLinePoints = 0.8;  // for a line the window draws 1 px wide
constexpr double kTickPoints = 3;
constexpr double kMillimetresPerPoint = 25.4 / 72;

// Pixels of the layout per point at print.
struct Scale {
  double pixelsPerPoint;
  int Pixels(double points) const {
    return std::max(1, static_cast<int>(std::lround(points * pixelsPerPoint)));
  }
  double Width(double points) const { return points * pixelsPerPoint; }
};

// The attribute `name` of `object`, which the publication style replaces by a value made from
// the program's own: the own value is remembered (again whenever the program has set a new one
// since), and put back under the default style.
template <class T>
void Restyle(QObject& object, const char* name, bool publication, const T& current,
             const std::function<T(const T&)>& styled, const std::function<void(const T&)>& set) {
  const QByteArray ownKey = QByteArray("carrierOwn.") + name;
  const QByteArray styledKey = QByteArray("carrierStyled.") + name;
  const QVariant lastStyled = object.property(styledKey.constData());
  if (!publication && !lastStyled.isValid()) return;
  const bool setByStyle = lastStyled.isValid() && qvariant_cast<T>(lastStyled) == current;
  if (!setByStyle) object.setProperty(ownKey.constData(), QVariant::fromValue(current));
  const T own = qvariant_cast<T>(object.property(ownKey.constData()));
  if (publication) {
    const T value = styled(own);
    if (!(value == current)) set(value);
    object.setProperty(styledKey.constData(), QVariant::fromValue(value));
  } else {
    if (setByStyle) set(own);
    object.setProperty(styledKey.constData(), QVariant());
  }
}

QFont Face(const Scale& scale, double points) {
  QFont font(kGothicFace);  // every text in the face of the window's Gothic texts
  font.setPixelSize(scale.Pixels(points));
  return font;
}

void RestyleFont(QObject& object, const char* name, bool publication, const QFont& current,
                 const QFont& styled, const std::function<void(const QFont&)>& set) {
  Restyle<QFont>(
      object, name, publication, current, [&styled](const QFont&) { return styled; }, set);
}

void RestylePen(QObject& object, const char* name, bool publication, const QPen& current,
                const std::function<double(const QPen&)>& width,
                const std::function<void(const QPen&)>& set) {
  Restyle<QPen>(
      object, name, publication, current,
      [&width](const QPen& own) {
        QPen pen = own;
        pen.setWidthF(width(own));
        return pen;
      },
      set);
}

// A data line: wider than the thinnest where the window draws it wider (the current curve among
// overlays, a level of the band diagram), by the square root of the window's ratio, so that the
// widest stays a line rather than a band at print size.
double DataLineWidth(const Scale& scale, const QPen& own) {
  return scale.Width(kDataLinePoints * std::sqrt(std::max(1.0, own.widthF())));
}

// Tick labels as a paper prints them: on a logarithmic axis 1 x 10^k, which the chart draws as
// 10 with a superscript exponent; on a linear one the plain number, or m x 10^k where it is
// very large or small; the chart's decimal separator and a true minus sign for a negative number.
// The ticks themselves are the wrapped ticker's.
class PublicationTicker : public QCPAxisTicker {
 public:
  PublicationTicker(const QCustomPlot& chart, QSharedPointer<QCPAxisTicker> inner, bool logarithmic)
      : chart_(chart), inner_(std::move(inner)), logarithmic_(logarithmic) {}

  const QSharedPointer<QCPAxisTicker>& Inner() const { return inner_; }
  bool Logarithmic() const { return logarithmic_; }

  void generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision,
                QVector<double>& ticks, QVector<double>* subTicks,
                QVector<QString>* tickLabels) override {
    inner_->generate(range, locale, formatChar, precision, ticks, subTicks, nullptr);
    if (tickLabels == nullptr) return;
    tickLabels->clear();
    const QString separator = QString::fromStdString(ChartSeparator(chart_));
    for (const double tick : ticks) {
      QString label = logarithmic_ ? QString::number(tick, 'e', 0) : QString::number(tick, 'g', 6);
      label.replace(QLatin1Char('.'), separator);
      // A true minus for a negative number; an exponent's sign stays as it is, for the chart
      // reads only "+", "-" and digits after the "e" as the power it raises.
      if (label.startsWith(QLatin1Char('-'))) label[0] = QChar(0x2212);
      tickLabels->append(label);
    }
  }

 private:
  const QCustomPlot& chart_;  // whose axis the ticker serves
  QSharedPointer<QCPAxisTicker> inner_;
  bool logarithmic_;
};

void RestyleTicker(QCPAxis& axis, bool publication) {
  auto* wrapped = dynamic_cast<PublicationTicker*>(axis.ticker().data());
  const bool logarithmic = axis.scaleType() == QCPAxis::stLogarithmic;
  if (!publication) {
    if (wrapped != nullptr) axis.setTicker(wrapped->Inner());
    return;
  }
  if (wrapped != nullptr && wrapped->Logarithmic() == logarithmic) return;
  const QSharedPointer<QCPAxisTicker> inner = wrapped != nullptr ? wrapped->Inner() : axis.ticker();
  axis.setTicker(
      QSharedPointer<QCPAxisTicker>(new PublicationTicker(*axis.parentPlot(), inner, logarithmic)));
}

void RestyleAxis(QCPAxis& axis, bool publication, const Scale& scale) {
  Restyle<QString>(
      axis, "label", publication, axis.label(),
      [&axis](const QString& own) {
        if (axis.property(kTitleForProperty).toString() == own) {
          return axis.property(kPublicationTitleProperty).toString();
        }
        return PublicationTitle(own);
      },
      [&axis](const QString& label) { axis.setLabel(label); });
  RestyleFont(axis, "labelFont", publication, axis.labelFont(), Face(scale, kTitlePoints),
              [&axis](const QFont& font) { axis.setLabelFont(font); });
  RestyleFont(axis, "tickLabelFont", publication, axis.tickLabelFont(),
              Face(scale, kTickLabelPoints),
              [&axis](const QFont& font) { axis.setTickLabelFont(font); });
  const auto axisLine = [&scale](const QPen&) { return scale.Width(kAxisLinePoints); };
  RestylePen(axis, "basePen", publication, axis.basePen(), axisLine,
             [&axis](const QPen& pen) { axis.setBasePen(pen); });
  RestylePen(axis, "tickPen", publication, axis.tickPen(), axisLine,
             [&axis](const QPen& pen) { axis.setTickPen(pen); });
  RestylePen(
      axis, "subTickPen", publication, axis.subTickPen(),
      [&scale](const QPen&) { return scale.Width(kGridLinePoints); },
      [&axis](const QPen& pen) { axis.setSubTickPen(pen); });
  Restyle<int>(
      axis, "tickLengthIn", publication, axis.tickLengthIn(),
      [&scale](const int&) { return scale.Pixels(kTickPoints); },
      [&axis](const int& length) { axis.setTickLengthIn(length); });
  Restyle<int>(
      axis, "subTickLengthIn", publication, axis.subTickLengthIn(),
      [&scale](const int&) { return scale.Pixels(kTickPoints / 2); },
      [&axis](const int& length) { axis.setSubTickLengthIn(length); });
  Restyle<int>(
      axis, "tickLabelPadding", publication, axis.tickLabelPadding(),
      [&scale](const int&) { return scale.Pixels(2.5); },
      [&axis](const int& padding) { axis.setTickLabelPadding(padding); });
  Restyle<int>(
      axis, "labelPadding", publication, axis.labelPadding(),
      [&scale](const int&) { return scale.Pixels(2.5); },
      [&axis](const int& padding) { axis.setLabelPadding(padding); });
  Restyle<QString>(
      axis, "numberFormat", publication, axis.numberFormat(),
      [](const QString&) { return QStringLiteral("gbc"); },
      [&axis](const QString& format) { axis.setNumberFormat(format); });
  RestyleTicker(axis, publication);
  QCPGrid& grid = *axis.grid();
  RestylePen(
      grid, "pen", publication, grid.pen(),
      [&scale](const QPen&) { return scale.Width(kGridLinePoints); },
      [&grid](const QPen& pen) { grid.setPen(pen); });
}

void RestylePlottable(QCPAbstractPlottable& plottable, bool publication, const Scale& scale) {
  Restyle<QString>(plottable, "name", publication, plottable.name(), PublicationUnits,
                   [&plottable](const QString& name) { plottable.setName(name); });
  RestylePen(
      plottable, "pen", publication, plottable.pen(),
      [&scale](const QPen& own) { return DataLineWidth(scale, own); },
      [&plottable](const QPen& pen) { plottable.setPen(pen); });
  const auto scatterOf = [&plottable]() -> QCPScatterStyle {
    if (auto* graph = qobject_cast<QCPGraph*>(&plottable)) return graph->scatterStyle();
    if (auto* curve = qobject_cast<QCPCurve*>(&plottable)) return curve->scatterStyle();
    return QCPScatterStyle();
  };
  if (scatterOf().isNone()) return;
  Restyle<double>(
      plottable, "scatterSize", publication, scatterOf().size(),
      [&scale](const double& own) { return scale.Width(0.75 * own); },
      [&plottable, &scatterOf](const double& size) {
        QCPScatterStyle scatter = scatterOf();
        scatter.setSize(size);
        if (auto* graph = qobject_cast<QCPGraph*>(&plottable)) graph->setScatterStyle(scatter);
        if (auto* curve = qobject_cast<QCPCurve*>(&plottable)) curve->setScatterStyle(scatter);
      });
}

void RestyleItem(QCPAbstractItem& item, bool publication, const Scale& scale) {
  if (auto* text = qobject_cast<QCPItemText*>(&item)) {
    Restyle<QString>(item, "text", publication, text->text(), PublicationUnits,
                     [text](const QString& value) { text->setText(value); });
    RestyleFont(item, "font", publication, text->font(), Face(scale, kTextPoints),
                [text](const QFont& font) { text->setFont(font); });
  } else if (auto* line = qobject_cast<QCPItemLine*>(&item)) {
    RestylePen(
        item, "pen", publication, line->pen(),
        [&scale](const QPen& own) { return DataLineWidth(scale, own); },
        [line](const QPen& pen) { line->setPen(pen); });
  } else if (auto* straight = qobject_cast<QCPItemStraightLine*>(&item)) {
    RestylePen(
        item, "pen", publication, straight->pen(),
        [&scale](const QPen& own) { return DataLineWidth(scale, own); },
        [straight](const QPen& pen) { straight->setPen(pen); });
  }
}

constexpr const char* kLegendAboveProperty = "carrierLegendAbove";

// The row of the chart's layout that holds its axes.
int AxesRow(QCustomPlot& chart) {
  QCPLayoutGrid& layout = *chart.plotLayout();
  for (int row = 0; row < layout.rowCount(); ++row) {
    if (layout.element(row, 0) == chart.axisRect()) return row;
  }
  return 0;
}

// The legend above the axes in a row of its own, its entries side by side as many as the width
// takes: where journals put a legend that no corner of the axes has room for.
void MoveLegendAboveAxes(QCustomPlot& chart) {
  QCPLegend& legend = *chart.legend;
  QCPLayoutInset& inset = *chart.axisRect()->insetLayout();
  legend.setProperty("carrierInsideCorner", static_cast<int>(inset.insetAlignment(0)));
  inset.take(&legend);
  QCPLayoutGrid& layout = *chart.plotLayout();
  const int row = AxesRow(chart);
  layout.insertRow(row);
  layout.addElement(row, 0, &legend);
  layout.setRowStretchFactor(row, 0.001);
  int width = 0, columns = 0;
  for (int i = 0; i < legend.itemCount(); ++i) {
    width += legend.item(i)->minimumOuterSizeHint().width() + legend.columnSpacing();
    if (width > chart.axisRect()->width() && columns > 0) break;
    ++columns;
  }
  legend.setWrap(std::max(1, columns));
  legend.setFillOrder(QCPLayoutGrid::foColumnsFirst, true);
  legend.setProperty(kLegendAboveProperty, true);
}

constexpr const char* kLegendTwoColumnsProperty = "carrierLegendTwoColumns";

// In the publication style a legend of several entries taller than a third of the axes (six
// curves in a one-column figure) sets its entries in two columns, as journals do; under the
// default style, one column again. Returns whether it changed.
bool FitLegendHeight(QCustomPlot& chart, bool publication) {
  constexpr double kTallestPart = 1.0 / 3;
  constexpr int kFewestEntries = 4;
  QCPLegend& legend = *chart.legend;
  const bool twoColumns = legend.property(kLegendTwoColumnsProperty).toBool();
  if (!publication) {
    if (!twoColumns) return false;
    legend.setWrap(0);
    legend.setFillOrder(QCPLayoutGrid::foRowsFirst, true);
    legend.setProperty(kLegendTwoColumnsProperty, false);
    return true;
  }
  if (twoColumns || legend.itemCount() < kFewestEntries ||
      legend.outerRect().height() <= kTallestPart * chart.axisRect()->height()) {
    return false;
  }
  legend.setWrap(2);
  legend.setFillOrder(QCPLayoutGrid::foRowsFirst, true);
  legend.setProperty(kLegendTwoColumnsProperty, true);
  return true;
}

// The legend back in the corner of the axes it stood in.
void MoveLegendIntoAxes(QCustomPlot& chart) {
  QCPLegend& legend = *chart.legend;
  chart.plotLayout()->take(&legend);
  chart.plotLayout()->simplify();
  legend.setProperty(kLegendTwoColumnsProperty, false);
  legend.setWrap(0);
  legend.setFillOrder(QCPLayoutGrid::foRowsFirst, true);
  chart.axisRect()->insetLayout()->addElement(
      &legend, Qt::Alignment(legend.property("carrierInsideCorner").toInt()));
  legend.setProperty(kLegendAboveProperty, false);
}

// The legend, in the publication style, in the corner where it covers the fewest points (its
// texts are larger than where the chart put it for the window), judged by the last layout when
// that has axes to judge by; above the axes when it would cover points in every corner. Under
// the default style it comes back into the axes. Returns whether it moved.
bool PlaceLegendInEmptiestCorner(QCustomPlot& chart, bool publication) {
  QCPLegend& legend = *chart.legend;
  if (legend.property(kLegendAboveProperty).toBool()) {
    if (publication) return false;  // until the style changes
    MoveLegendIntoAxes(chart);
    return true;
  }
  QCPLayoutInset& inset = *chart.axisRect()->insetLayout();
  if (inset.elementCount() == 0 || inset.elementAt(0) != &legend) return false;
  if (FitLegendHeight(chart, publication && legend.visible())) return true;
  if (!publication || !legend.visible() || chart.axisRect()->width() < kSmallestAxes ||
      chart.axisRect()->height() < kSmallestAxes) {
    return false;
  }
  const LegendCorner best = EmptiestLegendCorner(chart);
  if (best.covered > 0) {
    MoveLegendAboveAxes(chart);
    return true;
  }
  if (inset.insetAlignment(0) == best.corner) return false;
  inset.setInsetAlignment(0, best.corner);
  legend.setProperty("carrierStyled.corner", static_cast<int>(best.corner));
  return true;
}

void RestyleLegend(QCustomPlot& chart, bool publication, const Scale& scale) {
  QCPLegend& legend = *chart.legend;
  RestyleFont(legend, "font", publication, legend.font(), Face(scale, kTextPoints),
              [&legend](const QFont& font) { legend.setFont(font); });
  RestylePen(
      legend, "borderPen", publication, legend.borderPen(),
      [&scale](const QPen&) { return scale.Width(kAxisLinePoints); },
      [&legend](const QPen& pen) { legend.setBorderPen(pen); });
  Restyle<QSize>(
      legend, "iconSize", publication, legend.iconSize(),
      [&scale](const QSize&) { return QSize(scale.Pixels(16), scale.Pixels(kTextPoints)); },
      [&legend](const QSize& size) { legend.setIconSize(size); });
  Restyle<int>(
      legend, "iconTextPadding", publication, legend.iconTextPadding(),
      [&scale](const int&) { return scale.Pixels(3); },
      [&legend](const int& padding) { legend.setIconTextPadding(padding); });
  QCPLayoutInset& inset = *chart.axisRect()->insetLayout();
  if (inset.elementCount() == 0 || inset.elementAt(0) != &legend) return;
  Restyle<int>(
      legend, "corner", publication, static_cast<int>(inset.insetAlignment(0)),
      [](const int& own) { return own; },
      [&inset](const int& corner) { inset.setInsetAlignment(0, Qt::Alignment(corner)); });
  PlaceLegendInEmptiestCorner(chart, publication);
}

void RestyleChart(QCustomPlot& chart, int width, double printedWidthMm) {
  const bool publication = StyleOf(chart) == ChartStyle::Publication;
  const Scale scale{width / printedWidthMm * kMillimetresPerPoint};
  for (QCPAxis* axis : chart.axisRect()->axes()) RestyleAxis(*axis, publication, scale);
  // Room at the right for the half of the last tick label that stands beyond the axes (the
  // chart leaves out a label that the border would cut).
  QCPAxisRect& axes = *chart.axisRect();
  Restyle<QMargins>(
      axes, "minimumMargins", publication, axes.minimumMargins(),
      [&scale](const QMargins& own) {
        return QMargins(own.left(), own.top(), std::max(own.right(), scale.Pixels(9)),
                        own.bottom());
      },
      [&axes](const QMargins& margins) { axes.setMinimumMargins(margins); });
  for (int i = 0; i < chart.plotLayout()->elementCount(); ++i) {
    if (auto* title = qobject_cast<QCPTextElement*>(chart.plotLayout()->elementAt(i))) {
      RestyleFont(*title, "font", publication, title->font(), Face(scale, kTitlePoints),
                  [title](const QFont& font) { title->setFont(font); });
    }
  }
  for (int i = 0; i < chart.plottableCount(); ++i) {
    RestylePlottable(*chart.plottable(i), publication, scale);
  }
  for (int i = 0; i < chart.itemCount(); ++i) RestyleItem(*chart.item(i), publication, scale);
  RestyleLegend(chart, publication, scale);
}

// A chart laid out anew (a hidden tab's shown, a window made larger) is drawn again in the
// publication style, so that its legend finds its corner in the new layout.
class RelayoutOnResize : public QObject {
 public:
  explicit RelayoutOnResize(QCustomPlot& chart) : QObject(&chart), chart_(chart) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &chart_ && event->type() == QEvent::Resize &&
        StyleOf(chart_) == ChartStyle::Publication) {
      chart_.replot(QCustomPlot::rpQueuedReplot);
    }
    return false;
  }

 private:
  QCustomPlot& chart_;
};

}  // namespace

ChartStyle StyleOf(const QCustomPlot& chart) {
  return chart.property(kStyleProperty).toInt() == static_cast<int>(ChartStyle::Publication)
             ? ChartStyle::Publication
             : ChartStyle::Default;
}

void SetChartStyle(QCustomPlot& chart, ChartStyle style) {
  chart.setProperty(kStyleProperty, static_cast<int>(style));
  if (!chart.property(kFollowedProperty).toBool()) {
    chart.setProperty(kFollowedProperty, true);
    QObject::connect(&chart, &QCustomPlot::beforeReplot, &chart, [&chart] {
      RestyleChart(chart, chart.viewport().width(), kOneColumnMillimetres);
    });
    chart.installEventFilter(new RelayoutOnResize(chart));
    // Laid out, the legend may find a better corner: drawn again there.
    QObject::connect(&chart, &QCustomPlot::afterReplot, &chart, [&chart] {
      if (PlaceLegendInEmptiestCorner(chart, StyleOf(chart) == ChartStyle::Publication)) {
        chart.replot(QCustomPlot::rpQueuedReplot);
      }
    });
  }
}

void StyleChartForSize(QCustomPlot& chart, int width, double printedWidthMm) {
  if (!chart.property(kFollowedProperty).toBool()) return;
  RestyleChart(chart, width, printedWidthMm);
}

double TextLineFraction(const QCustomPlot& chart) {
  // The window's own look keeps its spacing (a share of the axes that its texts fit).
  if (StyleOf(chart) != ChartStyle::Publication) return 0;
  const QFont font =
      Face(Scale{chart.width() / kOneColumnMillimetres * kMillimetresPerPoint}, kTextPoints);
  // Before the first layout the axes have no height of their own: the chart's stands in; a
  // chart not laid out at all (in a hidden tab) gives nothing to go by.
  const int axes =
      chart.axisRect()->height() >= kSmallestAxes ? chart.axisRect()->height() : chart.height();
  return axes >= kSmallestAxes ? QFontMetricsF(font).height() / axes : 0;
}

void SetAxisTitle(QCPAxis& axis, const QString& title, const QString& publicationTitle) {
  axis.setLabel(title);
  axis.setProperty(kTitleForProperty, title);
  axis.setProperty(kPublicationTitleProperty, publicationTitle);
}

QString PublicationTitle(const QString& title) {
  if (title == QString::fromUtf8(kInverseTemperatureTitle)) {
    return QString::fromUtf8(kPublicationInverseTemperatureTitle);
  }
  // Energies measured from the valence-band edge.
  if (title.endsWith(QStringLiteral("[eV] (Ev から)")) ||
      title.endsWith(QCoreApplication::translate("ChartStyle", "[eV] (Ev から)"))) {
    return QStringLiteral("E − Ev [eV]");
  }
  return PublicationUnits(title);
}

QString PublicationUnits(const QString& text) {
  QString result = text;
  result.replace(QStringLiteral("cm-3"), QStringLiteral("cm⁻³"));
  result.replace(QStringLiteral("eV-1"), QStringLiteral("eV⁻¹"));
  result.replace(QStringLiteral("K-1"), QStringLiteral("K⁻¹"));
  return result;
}
