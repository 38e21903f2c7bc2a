#pragma once

#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QWidget>
#include <memory>
#include <optional>

#include "base/language.h"
#include "carrier/calculation_request.h"
#include "chart_data/band_lines.h"
#include "fit/measured_data.h"
#include "number_texts/results_table.h"
#include "texts/model_texts.h"
#include "ui/dialogs/fit_settings.h"
#include "ui/main_window/input_box.h"
#include "ui/main_window/results_table_model.h"

namespace Ui {
class TForm1;
}

// The main window: the four input boxes, the results table StringGrid1 and the buttons. The
// controls come from Unit1.ui and are members under their names there (Button1, Memo3, ...).
// The handlers only read the widgets and hand them to one operation of the core.
class TForm2;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The controls of the description, under their names there.
  QLabel* Panel1;
  QLabel* Panel2;
  QLabel* Panel3;
  QLabel* Panel4;
  QLabel* Panel5;
  QLabel* Panel6;
  QLabel* Panel7;
  InputBox* Memo3;
  InputBox* Memo4;
  InputBox* Memo5;
  InputBox* Memo6;
  QTableView* StringGrid1;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* Button4;

  // "計算開始": the temperature sweep into the table.
  void Button1Click(QObject* Sender);
  // Start-up texts of the input boxes and the table's heading row.
  void FormCreate(QObject* Sender);
  // "保存": the data rows to a result file named in SaveDialog1.
  void Button2Click(QObject* Sender);
  // "開く": a result file named in OpenDialog1 into the data rows.
  void Button3Click(QObject* Sender);
  // "グラフを表示": the table's rows into the charts of Form2, which then comes to the front.
  void Button4Click(QObject* Sender);

  // The file dialogs of the two actions; each remembers the name last confirmed in it. They
  // are made when first needed, since making one takes longer than the rest of the window.
  QFileDialog* OpenDialog1 = nullptr;
  QFileDialog* SaveDialog1 = nullptr;

  // The menu bar above the described controls; they stand ClientTop() pixels lower than the
  // description places them.
  QMenuBar* MainMenu = nullptr;
  int ClientTop() const { return MainMenu->height(); }

  // Below the described controls: the one line naming the model the table was computed with.
  QLabel* ModelLine = nullptr;

  // モデル設定; made when first needed. The settings it gave last are used by 計算開始.
  class ModelDialog* ModelDialog1 = nullptr;
  void ShowModelDialog();
  void SetModelSettings(const ModelTexts& texts) {
    modelTexts_ = texts;
    appliedModel_.reset();
  }

  // 測定データを開く: the measured curve, shown as markers in the graph window and fitted by
  // フィッティング. Errors (a file that cannot be read, a bad line) leave the former data.
  void OpenMeasuredData(const std::string& path);
  // A defect system (py-sc-fermi's YAML or SC-FERMI's input) solved at its own temperature, its
  // formation-energy diagram on the graph window's 欠陥 tab; a file that cannot be read throws
  // what reading it throws, and the window keeps what it showed.
  void OpenDefects(const std::string& path);
  bool HasMeasuredData() const { return measured_.has_value(); }
  const std::optional<MeasuredData>& Measured() const { return measured_; }
  // フィッティング: the dialog over the inputs, モデル設定 and the measured data; made anew each
  // time, so that it starts from the current inputs.
  class FitDialog* FitDialog1 = nullptr;
  void ShowFitDialog();
  // ファイル → プロジェクトを保存 / 開く: the inputs, the model settings, the measured data and the
  // fit's settings in one file (a JSON document; 保存 of the table stays as it is).
  struct Project CurrentProject() const;
  void SaveProject(const std::string& path);
  void OpenProject(const std::string& path);
  void AskAndSaveProject();
  void AskAndOpenProject();
  // ヘルプ → 使い方と例題, and one of its worked examples opened into the window.
  void ShowGuide();
  void OpenExample(const struct WorkedExample& example);
  // The fitted values into the input boxes (the first donor and acceptor) and モデル設定 (the
  // further species), six digits each; the window keeps the fitted model itself beside those
  // texts, so that 計算開始 computes it with every digit until a box or モデル設定 changes.
  void ApplyFittedModel(const CarrierModel& fitted);
  bool HoldsAppliedModel() const { return appliedModel_.has_value(); }

  // The graph window that グラフを表示 fills, handed in at start-up; it takes the window's
  // decimal separator.
  void SetGraphWindow(TForm2* window);

  // The decimal separator the boxes, the table, the result files' texts, the dialogs and the
  // graph window's charts read and write: the regional setting's, taken at start-up and again
  // when the setting changes.
  std::string_view DecimalSeparator() const { return separator_; }
  void UseDecimalSeparator(std::string_view separator);

  // コピー (Ctrl+C) and すべてコピー of StringGrid1: tab-separated text on the clipboard.
  void CopySelection();
  void CopyAll();
  // データを CSV で保存: the table's 100 rows as CSV.
  void SaveCsv(const std::string& path);

  // The only store of results; StringGrid1 shows it.
  ResultsTable& Results() { return results_; }

  // The whole texts of the four input boxes, line breaks included.
  InputTexts ReadInputTexts() const;
  void WriteInputTexts(const InputTexts& inputs);
  std::optional<std::string> ChooseFileToOpen(const QString& title, const QString& filter);
  InputBox* FirstBoxNotANumber() const;
  QString CurveLabel(const struct CalculationResult& result) const;
  void SetInputToolTips();
  // What 計算開始 computes: the model 入力に反映 applied while no box has changed since, else
  // the boxes and モデル設定 read as texts.
  CalculationRequest CurrentRequest() const;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // The controls keep their places; the model line takes the width the window is given.
  void resizeEvent(QResizeEvent* event) override;
  // The geometry the window and the controls that follow its size have at start-up.
  struct StartUpGeometry {
    QSize window;
    QRect grid, graphPanel, graphButton, inputPanel, modelLine;
  };
  StartUpGeometry startUp_;
  int columnGrowth_ = 0;  // the width the table's columns have gained with the window

 private:
  void SetUpStringGrid1();
  void SetUpMainMenu();
  void SetUpModelLine();
  void SetUpCopying();
  void RetranslateUi();
  // The model line for the table shown: the model it was computed with, or the file it came from.
  void ShowModelLine();
  // 表示 → 言語: speaks that language at once and remembers it for the next start.
  void ChooseLanguage(Language language);
  void AskAndSaveCsv();
  void AskAndOpenMeasuredData();
  void AskAndOpenDefects();
  // The table's points (and ionized fractions) into the graph window's charts, without showing
  // it; false when there is no graph window. Every row is read before a chart changes.
  bool SendTableToGraphWindow();

  std::unique_ptr<Ui::TForm1> ui_;
  std::optional<MeasuredData> measured_;
  std::optional<FitSettings> fitSettings_;
  QString measuredName_;
  ResultsTable results_;
  TForm2* graphWindow_ = nullptr;
  std::string separator_;
  QString tableLabel_;  // how the graph window names the table's curves when they are kept
  QString loadedPath_;  // the result file the table was read from; empty after a calculation
  ModelTexts modelTexts_;
  // The model 入力に反映 put into the boxes, as numbers; dropped when a box or モデル設定 changes.
  std::optional<CarrierModel> appliedModel_;
  // The last calculation, for the ionized fractions, the band diagram and 分布; none after 開く.
  std::optional<CalculationResult> lastResult_;
  ResultsTableModel model_;
};

// The notice shown under an input box when a paste was cut to the box's length.
QString InputTruncatedText();

// The main window, from its creation at start-up until the program ends.
extern TForm1* Form1;
