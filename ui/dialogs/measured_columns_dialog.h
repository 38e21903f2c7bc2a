#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "fit/hall.h"

class QComboBox;
class QLineEdit;

// 測定データの列: what the columns of a measured-data file hold when its heading does not say
// (no heading, or names without units such as "T n"): the temperature's unit and the measured
// value with its unit (a third column is sigma_rel); and for a Hall voltage the sample it was
// measured on (I, B and d, each with its unit).
class MeasuredColumnsDialog : public QDialog {
  Q_OBJECT

 public:
  // `columns`: the fields of the file's first data line (2 or 3). Without `askColumns` (the
  // file names its own) only the sample is asked for, its boxes read with `separator`.
  MeasuredColumnsDialog(std::size_t columns, bool askColumns, bool askSample,
                        std::string_view separator, QWidget* parent = nullptr);

  QComboBox* Temperature;  // T_K, T_C
  QComboBox* Value;        // n_cm3, p_cm3, n_m3, p_m3, RH_cm3C, RH_m3C, VH_V, VH_mV
  QLineEdit* Current;      // "1mA"
  QLineEdit* Field;        // "0.5T"
  QLineEdit* Thickness;    // "500um"

  // The heading the file is read by: "T_K n_cm3", with " sigma_rel" for a third column.
  std::string Heading() const;
  // The sample, read from the three boxes; throws EInvalidModel naming the box for a value that
  // cannot be read.
  HallGeometry Geometry() const;

  // OK: checks the sample first; a box that cannot be read keeps the dialog open with an error.
  // Whether the chosen value is a Hall voltage, which needs the sample.
  bool NeedsSample() const;

  void accept() override;

 private:
  void ShowSampleRows();
  std::size_t columns_;
  bool askColumns_;
  bool askSample_;  // the file's own heading names a Hall voltage
  std::string separator_;
  QWidget* sample_;
};

// What the window asks before it reads a measured-data file: the heading it is read by (empty
// when the file's own names its columns with their units) and the sample for a Hall voltage.
// Nothing when the user cancels.
struct MeasuredReading {
  std::string heading;
  std::optional<HallGeometry> geometry;
};
std::optional<MeasuredReading> AskHowToReadMeasuredData(const std::string& text,
                                                        std::string_view separator,
                                                        QWidget* parent);
