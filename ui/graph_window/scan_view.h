#pragma once

#include <QWidget>
#include <optional>

#include "carrier/carrier_model.h"
#include "carrier/model_scan.h"
#include "chart_data/scan_lines.h"

class QCheckBox;
class QComboBox;
class QCustomPlot;
class QLabel;
class QLineEdit;
class QPushButton;

// 走査: the model of the last calculation at one temperature, one of its inputs scanned over a
// range (evenly or geometrically spaced), the Fermi level among the band edges and dopant levels
// or the densities n, p, N+ and N- against it. 走査 runs the scan; each new calculation runs it
// again with the inputs shown. Without a calculation (at start-up, after 開く) it says so.
class ScanView : public QWidget {
  Q_OBJECT

 public:
  explicit ScanView(QWidget* parent = nullptr);

  // The model to scan, from a calculation; nothing: none to scan.
  void SetModel(std::optional<CarrierModel> model);

  QComboBox* Parameter;  // ND1, NA1, dED1, dEA1, then the further species'
  QComboBox* Spacing;    // 等間隔 (lin) or 等比 (log)
  QLineEdit* From;
  QLineEdit* To;
  QLineEdit* Count;
  QLineEdit* TemperatureText;
  QComboBox* Chart;      // フェルミ準位 or 密度
  QCheckBox* LogValues;  // the scanned value on a logarithmic axis
  QPushButton* Run;
  QCustomPlot* Plot;
  QLabel* Notice;

  // Runs the scan the boxes describe; EInvalidModel, EConvertError for what cannot be scanned.
  void RunScanShown();

  // Draws the last scan again (after the chart's style changed, say).
  void Redraw();

 private:
  struct Labels {
    QLabel *from, *to, *count, *temperature, *chart;
  };
  Labels LayOut();
  void ConnectControls();
  // 走査 pressed: the scan run, or its error in a box.
  void RunAsked();
  // The boxes' range set for an input: its usual values and spacing.
  void SetRangeFor(const QString& name);
  void ShowNoticeInstead(const QString& text);  // in place of the chart

  std::optional<CarrierModel> model_;
  std::optional<ScanLines> lines_;
  ScanRange range_;
  double T_ = 0;
};
