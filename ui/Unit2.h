#pragma once

#include <QWidget>
#include <memory>

#include "chart/plot_points.h"

class QCPCurve;
class QCustomPlot;
class QTabWidget;
namespace Ui {
class TForm2;
}

// The graph window: a page control with three tabs of one chart each, the Fermi level, the
// electron density and the hole density against 1000/T. It is created hidden at start-up;
// closing it only hides it, and it keeps its charts and the tab in front.
class TForm2 : public QWidget {
 public:
  explicit TForm2(QWidget* parent = nullptr);
  ~TForm2() override;

  // Shows these points in the three charts in place of the former ones.
  void ShowPoints(PlotPoints points);
  // The ionized fractions of the last calculation on the fourth tab; nullptr when the table
  // came from a file, which holds none.
  void ShowIonizedFractions(const struct IonizedFractions* fractions);
  const PlotPoints& Points() const { return points_; }

  QTabWidget* PageControl1;
  QWidget* TabSheet1;
  QWidget* TabSheet2;
  QWidget* TabSheet3;
  QCustomPlot* Chart1;
  QCustomPlot* Chart2;
  QCustomPlot* Chart3;
  QCPCurve* Series1;
  QCPCurve* Series2;
  QCPCurve* Series3;
  QWidget* TabSheet4;   // イオン化率
  QCustomPlot* Chart4;  // sum N+ / sum ND and sum N- / sum NA against 1000/T

 private:
  std::unique_ptr<Ui::TForm2> ui_;
  PlotPoints points_;
};

// The graph window, from its creation at start-up until the program ends.
extern TForm2* Form2;
