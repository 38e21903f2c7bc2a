#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The row of analysis tools above the graph window's tabs: 対数目盛 for the chart in front, the
// bottom axis, redrawing after each calculation, the overlays for comparison, the power of T of a
// slope fit, the publication style, and image export.
class AnalysisBar : public QWidget {
  Q_OBJECT

 public:
  // The item data of PngScale that holds a printed width in millimetres.
  static constexpr int kPrintedWidthRole = Qt::UserRole + 1;

  explicit AnalysisBar(QWidget* parent = nullptr);

  QCheckBox* LogScale;
  QCheckBox* AutoUpdate;   // 自動更新: the charts follow each calculation (off at start-up)
  QCheckBox* BandEdges;    // バンド端を表示: the band diagram behind the Fermi level (off)
  QCheckBox* Publication;  // 論文用の書式: every chart in the publication style (off)
  QComboBox* XAxis;        // 1000/T, T [K]
  QPushButton* Keep;       // 比較用に保持
  QPushButton* Clear;      // クリア
  QComboBox* FitPower;     // a = 0, 3/4, 3/2; data: the power
  QComboBox* PngScale;     // 1x, 2x, 3x (data: the scale); 1 列, 2 列 (kPrintedWidthRole: mm)
  QPushButton* SaveImage;  // 画像として保存
  QLabel* Outdated;        // shown while the curves are older than the table (自動更新 off)

 private:
  void ShowTexts(QLabel& xAxisLabel, QLabel& slopeLabel);
};
