#pragma once

#include <QDialog>
#include <string>
#include <string_view>

class QComboBox;
class QLabel;
class QLineEdit;

// シリコンの抵抗率と濃度: silicon's resistivity and dopant density at 23 °C converted as ASTM F723
// does, either way, for boron or phosphorus; the numbers read and written with the window's
// decimal separator. A value outside the conversion's range says so below the fields and changes
// nothing.
class ResistivityDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ResistivityDialog(std::string_view separator, QWidget* parent = nullptr);

  QComboBox* Dopant;       // "boron", "phosphorus"
  QLineEdit* Resistivity;  // ohm cm
  QLineEdit* Density;      // cm^-3
  QLabel* Note;            // what the last conversion said: its direction, or why it refused

  void ToDensity();      // Resistivity -> Density
  void ToResistivity();  // Density -> Resistivity

 private:
  std::string separator_;
};
