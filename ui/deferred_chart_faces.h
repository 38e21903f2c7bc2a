#pragma once

#include <QFont>
#include <QPointer>
#include <vector>

class QCustomPlot;

// Holds a chart's own faces back until it is first shown. Qt lays a hidden chart out once at
// start-up, which loads the font file of every face it names: the axes' Mincho face alone adds
// about 3 MB to a start-up that shows only the main window. Until Restore, the chart's texts use
// its widget's face, which the main window has already loaded.
class DeferredChartFaces {
 public:
  // Records the fonts of the axes' labels and tick labels, the legend and the text items, and
  // puts the chart's widget font in their place.
  void HoldBack(QCustomPlot& chart);
  // Puts every recorded font back; nothing after the first call.
  void Restore();
  bool HeldBack() const { return !held_.empty(); }

 private:
  struct Held {
    QPointer<QCustomPlot> chart;
    std::vector<QFont> fonts;  // in the order HoldBack visits them
  };
  std::vector<Held> held_;
};
