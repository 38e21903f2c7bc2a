#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "fit/hall.h"
#include "fit/measured_data.h"

class QComboBox;
class QFormLayout;
class QLineEdit;

// 測定データの列: what the columns of a measured-data file hold when its heading does not say
// (no heading, or names without units such as "T n"): the temperature's unit and the measured
// value with its unit (a third column is sigma_rel); and the sample what was measured needs (a
// Hall voltage I, B and d; a bar's voltage I, L, w and d; van der Pauw's resistances d), each
// with its unit.
class MeasuredColumnsDialog : public QDialog {
  Q_OBJECT

 public:
  // `columns`: the fields of the file's first data line (2 or 3). Without `askColumns` (the
  // file names its own) only the sample's figures its heading needs are asked for, their boxes
  // read with `separator`.
  MeasuredColumnsDialog(std::size_t columns, bool askColumns, SampleFigures headingNeeds,
                        std::string_view separator, QWidget* parent = nullptr);

  QComboBox* Temperature;  // T_K, T_C
  QComboBox* Value;        // n_cm3, p_cm3, n_m3, p_m3, RH_cm3C, RH_m3C, VH_V, VH_mV
  QLineEdit* Current;      // "1mA"
  QLineEdit* Field;        // "0.5T"
  QLineEdit* Thickness;    // "500um"
  QLineEdit* Length;       // "5mm": a bar's, between the contacts of its voltage
  QLineEdit* Width;        // "1mm"

  // The heading the file is read by: "T_K n_cm3", with " sigma_rel" for a third column.
  std::string Heading() const;
  // The sample, read from the boxes it needs (0 for the others); throws EInvalidModel naming the
  // box for a value that cannot be read.
  HallGeometry Geometry() const;

  // OK: checks the sample first; a box that cannot be read keeps the dialog open with an error.
  // The sample's figures the file needs (its heading's, or a Hall voltage chosen).
  SampleFigures NeededSample() const;
  bool NeedsSample() const { return NeededSample().Any(); }

  void accept() override;

 private:
  void ShowSampleRows();
  std::size_t columns_;
  bool askColumns_;
  SampleFigures headingNeeds_;  // what the file's own heading needs
  std::string separator_;
  QWidget* sample_;
  QFormLayout* sampleForm_;
};

// What the window asks before it reads a measured-data file: the heading it is read by (empty
// when the file's own names its columns with their units) and the sample its columns need.
// Nothing when the user cancels.
struct MeasuredReading {
  std::string heading;
  std::optional<HallGeometry> geometry;
};
std::optional<MeasuredReading> AskHowToReadMeasuredData(const std::string& text,
                                                        std::string_view separator,
                                                        QWidget* parent);
