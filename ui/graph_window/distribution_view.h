#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "carrier/carrier_model.h"

class QCheckBox;
class QCustomPlot;
class QLabel;
class QLineEdit;
class QSlider;

// 分布: the carriers in energy at one temperature of the last calculation. The slider runs over
// the grid's temperatures (at each, the level the calculation found); a temperature typed in the
// box is solved for; 対数目盛 puts the densities on a logarithmic axis. Without a calculation
// (at start-up, after 開く) it says so.
class DistributionView : public QWidget {
  Q_OBJECT

 public:
  explicit DistributionView(QWidget* parent = nullptr);

  // The model and each temperature's Fermi level, from a calculation; nothing: none to show.
  struct Level {
    double T;
    double EF;
  };
  void SetCalculation(std::optional<CarrierModel> model, std::vector<Level> levels);

  QSlider* Temperature;
  QLineEdit* TemperatureText;
  QCheckBox* LogScale;
  QCustomPlot* Chart;
  QLabel* Notice;

  // Shows the distributions at T, its level solved for (EInvalidModel where it cannot be).
  void ShowAt(double T);
  // Draws the distributions shown again (after the chart's style changed, say).
  void Redraw();

 private:
  // Moves the slider to the grid temperature nearest T without showing that row.
  void FollowSlider(double T);
  void ShowRow(int index);
  std::optional<CarrierModel> model_;
  std::vector<Level> levels_;
  double shownT_ = 0;
};
