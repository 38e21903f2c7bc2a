/*
 * Draws the carriers' distribution in energy at one temperature, picked with a slider over the
 * calculated levels or typed freely. SetCalculation stores the model with its levels and draws a
 * first one. From then on the slider goes through ShowRow, which uses the stored Fermi level,
 * while a typed value goes through ShowAt, which solves for it. Both record the temperature in
 * shownT_, from which Redraw repeats the picture.
 */
#include "ui/graph_window/distribution_view.h"

#include <qcustomplot.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

#include "base/exceptions.h"
#include "carrier/energy_distribution.h"
#include "carrier/model_sweep.h"
#include "chart_drawing/chart_view.h"
#include "chart_drawing/distribution_chart.h"
#include "chart_drawing/keep_translated.h"
#include "number_texts/number_format.h"
#include "number_texts/number_parse.h"
#include "settings/calculation_options.h"
#include "ui/app/message_boxes.h"

DistributionView::DistributionView(QWidget* parent) : QWidget(parent) {
  Temperature = new QSlider(Qt::Horizontal, this);
  TemperatureText = new QLineEdit(this);
  TemperatureText->setMaximumWidth(90);
  LogScale = new QCheckBox(this);
  // Checked before the signal is connected, so this does not call Redraw.
  LogScale->setChecked(true);
  Chart = new QCustomPlot(this);
  Notice = new QLabel(this);
  // In the chart's place it takes the chart's room, its text at the top.
  Notice->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  Notice->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  auto* controls = new QHBoxLayout;
  auto* temperatureLabel = new QLabel(this);
  controls->addWidget(temperatureLabel);
  controls->addWidget(Temperature, 1);
  controls->addWidget(TemperatureText);
  controls->addWidget(new QLabel(QStringLiteral("K"), this));
  controls->addWidget(LogScale);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addLayout(controls);
  layout->addWidget(Notice);
  layout->addWidget(Chart, 1);
  connect(Temperature, &QSlider::valueChanged, this, [this](int index) { ShowRow(index); });
  connect(TemperatureText, &QLineEdit::editingFinished, this, [this] {
    if (!model_) return;
    try {
      const double T = ParseDouble(TemperatureText->text().toStdString(), ChartSeparator(*Chart));
      // ShowAt comes first because it may throw: the slider then stays put, and shownT_ still
      // holds the former temperature for the handler to restore if validation or solving failed.
      ShowAt(T);
      FollowSlider(T);
    } catch (const Exception& error) {
      // The box shows again the temperature the chart shows.
      TemperatureText->setText(
          QString::fromStdString(ShortestText(shownT_, ChartSeparator(*Chart))));
      ShowErrorMessage(error);
    }
  });
  connect(LogScale, &QCheckBox::toggled, this, &DistributionView::Redraw);
  // Starts in the empty state, with the controls disabled and the notice in the chart's place; the
  // Redraw below does nothing until there is a model.
  SetCalculation(std::nullopt, {});
  KeepTranslated(this, [this, temperatureLabel] {
    LogScale->setText(tr("対数目盛"));
    Notice->setText(tr("計算開始で計算した表の、ひとつの温度での分布を示します"));
    temperatureLabel->setText(tr("温度"));
    Redraw();
  });
}

// Takes over both arguments even when they are empty, so an earlier calculation is dropped. A
// model without levels counts as nothing to show.
void DistributionView::SetCalculation(std::optional<CarrierModel> model,
                                      std::vector<Level> levels) {
  model_ = std::move(model);
  levels_ = std::move(levels);
  const bool shown = model_ && !levels_.empty();
  for (QWidget* control :
       {static_cast<QWidget*>(Temperature), static_cast<QWidget*>(TemperatureText),
        static_cast<QWidget*>(LogScale)}) {
    control->setEnabled(shown);
  }
  Notice->setVisible(!shown);
  Chart->setVisible(shown);
  if (!shown) return;
  // Changing the range or the value could emit valueChanged and draw a row before the start is
  // chosen; the explicit ShowRow at the end draws exactly once, even if the slider's value did not
  // change.
  const QSignalBlocker quiet(Temperature);
  Temperature->setRange(0, static_cast<int>(levels_.size()) - 1);
  // Room temperature where the grid has it, else the middle of the grid.
  int start = static_cast<int>(levels_.size()) / 2;
  // Ends at the level nearest 300 K. The strict comparison keeps the middle one on a tie: for 100,
  // 200, 400 the start is 200, and 400 is equally far, so 200 stays.
  for (int i = 0; i < static_cast<int>(levels_.size()); ++i) {
    if (std::abs(levels_[static_cast<std::size_t>(i)].T - 300) <
        std::abs(levels_[static_cast<std::size_t>(start)].T - 300)) {
      start = i;
    }
  }
  Temperature->setValue(start);
  ShowRow(start);
}

// No solving is needed here, as each level brings its own Fermi level. The index check also covers
// an empty list.
void DistributionView::ShowRow(int index) {
  if (!model_ || index < 0 || index >= static_cast<int>(levels_.size())) return;
  const Level& level = levels_[static_cast<std::size_t>(index)];
  shownT_ = level.T;
  TemperatureText->setText(QString::fromStdString(ShortestText(level.T, ChartSeparator(*Chart))));
  ShowDistribution(*Chart, *model_, DistributionAt(*model_, level.T, level.EF),
                   LogScale->isChecked());
}

void DistributionView::ShowAt(double T) {
  if (!model_) return;
  // Works on a copy, so the stored model keeps its own grid. With T as the copy's only grid point,
  // ValidateModel judges the typed temperature together with the rest of the model.
  CarrierModel at = *model_;
  at.grid = ListGrid({T});
  ValidateModel(at);
  // T need not be one of the calculated levels, so its Fermi level is solved anew. The last
  // argument is half the band gap at T, 0.56 for a gap of 1.12.
  const ModelRow row = SolveGeneralModel(T, at, 0.5 * BandGap(at.material, T));
  shownT_ = T;
  ShowDistribution(*Chart, at, DistributionAt(at, T, row.EF), LogScale->isChecked());
}

// Moves the slider to the level nearest T, the earlier one on a tie: with levels at 300 and 310,
// typing 304 or 305 selects 300. Without the blocker, ShowRow would then replace the typed
// temperature's chart and text with those of 300.
void DistributionView::FollowSlider(double T) {
  if (levels_.empty()) return;
  std::size_t nearest = 0;
  for (std::size_t i = 1; i < levels_.size(); ++i) {
    if (std::abs(levels_[i].T - T) < std::abs(levels_[nearest].T - T)) nearest = i;
  }
  const QSignalBlocker quiet(Temperature);  // the typed temperature stays the one shown
  Temperature->setValue(static_cast<int>(nearest));
}

void DistributionView::Redraw() {
  // Goes through ShowAt even when the slider chose the temperature, because shownT_ may equally be
  // a typed value that has no row.
  if (model_ && shownT_ > 0) ShowAt(shownT_);
}
