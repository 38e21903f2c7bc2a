#pragma once

#include <QComboBox>

// A drop-down list whose width follows its entries: their texts change with the language, and a
// list sized once, as Qt's lists are by default, clips the longer ones ("Geome▾").
inline QComboBox* NewTranslatedList(QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return list;
}
