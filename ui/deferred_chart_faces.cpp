/*
 * Swaps a chart's fonts out and back in using one shared visitor, which reads each font, lets the
 * caller change it and writes it back. Fonts are matched to their places by position alone, so
 * axes and text items must not be removed or reordered between HoldBack and Restore.
 */
#include "ui/deferred_chart_faces.h"

#include <qcustomplot.h>

namespace {

// Visits every font a chart's set-up chooses, in one fixed order.
template <typename Visit>
void ForEachChartFont(QCustomPlot& chart, Visit visit) {
  for (QCPAxis* axis : chart.axisRect()->axes()) {
    QFont label = axis->labelFont();
    visit(label);
    axis->setLabelFont(label);
    QFont ticks = axis->tickLabelFont();
    visit(ticks);
    axis->setTickLabelFont(ticks);
  }
  QFont legend = chart.legend->font();
  visit(legend);
  chart.legend->setFont(legend);
  for (int i = 0; i < chart.itemCount(); ++i) {
    if (auto* text = qobject_cast<QCPItemText*>(chart.item(i))) {
      QFont font = text->font();
      visit(font);
      text->setFont(font);
    }
  }
}

}  // namespace

void DeferredChartFaces::HoldBack(QCustomPlot& chart) {
  Held held{&chart, {}};
  const QFont standIn = chart.font();
  ForEachChartFont(chart, [&](QFont& font) {
    // The font is saved before it is overwritten, as the visitor passes the same object for both.
    held.fonts.push_back(font);
    font = standIn;
  });
  held_.push_back(std::move(held));
}

void DeferredChartFaces::Restore() {
  for (Held& held : held_) {
    // The chart may have been destroyed while its fonts were held; the QPointer is null then.
    if (held.chart.isNull()) continue;
    std::size_t next = 0;
    ForEachChartFont(*held.chart, [&](QFont& font) {
      // Text items added since HoldBack come last in the visit and keep the font they have.
      if (next < held.fonts.size()) font = held.fonts[next++];
    });
  }
  held_.clear();
}
