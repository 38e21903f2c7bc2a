#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "texts/input_texts.h"
#include "texts/model_texts.h"
#include "ui/dialogs/fit_settings.h"

class QListWidget;
class QTextBrowser;

// A worked example a course starts from: the inputs and model settings it is computed with, what
// to look at, and (for a fit) the measured curve that comes with the program and the mobility
// ratio its fit starts from.
struct WorkedExample {
  QString title;
  QString explanation;  // what it shows and where to look, a few sentences
  InputTexts inputs;
  ModelTexts model;
  QString measuredData;  // a resource of the program's (":/examples/..."), or empty
  FitSettings fit;       // the fit dialog's free parameters and start, for measured data
};

// The examples in the language in force: freeze-out, the intrinsic range, compensation, a
// degenerate semiconductor and the fit of a Hall curve.
std::vector<WorkedExample> WorkedExamples();

// ヘルプ → 使い方と例題: a short guide to the window, and the worked examples, each opened into
// the main window with この例を開く.
class GuideDialog : public QDialog {
  Q_OBJECT

 public:
  explicit GuideDialog(QWidget* parent = nullptr);

  QTextBrowser* Guide;
  QListWidget* Examples;

 signals:
  void ExampleChosen(const WorkedExample& example);

 private:
  void ShowExample(int row);
  std::vector<WorkedExample> examples_;
  QTextBrowser* explanation_;
};
