#pragma once

#include <QDialog>
#include <QFutureWatcher>
#include <atomic>
#include <exception>
#include <optional>

#include "fit/parameter_fit.h"
#include "settings/fit_setting_table.h"
#include "ui/dialogs/fit_settings.h"

class QCheckBox;
class QCustomPlot;
class QLabel;
class QLineEdit;
class QProgressDialog;
class QPushButton;
class QVBoxLayout;
class QTableWidget;

// What a fit on its worker thread hands back: the result, or what it threw.
struct FitOutcome {
  FitResult result;
  std::exception_ptr failure;
};

// フィッティング: fits the model of the inputs and モデル設定 to the measured data. Check boxes
// choose the free parameters (each shows its start value; beside the model's, those of
// ExtraFitParameterNames), the fit's settings are typed (settings/fit_setting_table.h),
// データから推定 takes the start from a density curve, 実行 fits; the result shows as a table
// (value ± standard error, the ones the data do not determine marked and named), a line with chi2,
// the degrees of freedom, the RMS and the iterations, and the residuals against 1000/T. 入力に反映
// (enabled when the data determine at least one parameter) hands the model on with the determined
// parameters fitted (the caller puts it into the input boxes and モデル設定); the fit's settings
// are no inputs of the window, and their boxes keep what was typed.
class FitDialog : public QDialog {
  Q_OBJECT

 public:
  // `base` is the request without the free parameters: the model of the inputs (start values)
  // and the measured data. Its boxes and figures read and write `separator`.
  FitDialog(FitRequest base, const QString& dataName, std::string_view separator,
            QWidget* parent = nullptr);
  ~FitDialog() override;

  std::vector<QCheckBox*> Parameters;  // one per parameter of the model, named as it is
  QPushButton* EstimateButton;         // データから推定
  QPushButton* RunButton;              // 実行
  QPushButton* ApplyButton;            // 入力に反映
  QPushButton* CloseButton;            // 閉じる
  QTableWidget* Result;                // パラメータ, 値, 標準誤差, 単位, 備考
  QLabel* Summary;
  QCustomPlot* Residuals;

  // Starts the fit with the chosen parameters on a worker thread (実行 and データから推定 are
  // disabled until it ends); false (and an error box) when it cannot start. FitFinished says how
  // it ended; a fit that does not converge leaves the former result as it was, with an error box.
  bool RunFit();
  bool IsFitting() const;
  // The free parameters and the settings' texts, as set now; and set to them (a parameter the
  // model does not have is left out).
  // The field of a fit setting by its key (shown for Hall coefficients only where only they use
  // it), or nullptr.
  QLineEdit* SettingField(std::string_view key) const;
  FitSettings Settings() const;
  void UseSettings(const FitSettings& settings);
  void done(int result) override;

 signals:
  void Apply(const CarrierModel& fitted);
  void FitFinished(bool converged);
  // A fit that converged, before FitFinished.
  void Fitted(const FitResult& result);

 private:
  void AddParameterBoxes(QVBoxLayout& layout, bool hall);
  void AddControls(QVBoxLayout& layout, bool hall);
  void AddResultViews(QVBoxLayout& layout, bool hall);
  void ConnectButtons();
  void ShowStartValues();
  void ShowResult();
  FitRequest Request() const;
  CarrierModel DeterminedModel() const;
  void SetFitting(bool fitting);
  void StopFit();
  void FitEnded();

  FitRequest base_;
  std::string separator_;
  CarrierModel start_;
  std::optional<FitResult> result_;
  QFutureWatcher<FitOutcome> watcher_;
  std::atomic<bool> stop_ = false;
  bool fitting_ = false;
  bool runHadFocus_ = false;
  QProgressDialog* progress_ = nullptr;
  // The fields of the fit's settings, each with its setting.
  std::vector<std::pair<const FitSetting*, QLineEdit*>> settingFields_;
};
