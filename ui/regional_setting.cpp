#include "ui/regional_setting.h"

#include <QLocale>

#include "results/decimal_separator.h"

void ReadRegionalDecimalSeparator() {
  // A symbol outside the Basic Multilingual Plane is two UTF-16 units, and not taken.
  const QString symbol = QLocale::system().decimalPoint();
  SetDecimalSeparator(symbol.size() == 1 ? symbol.toStdString() : std::string("."));
}
