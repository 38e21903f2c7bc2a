#pragma once

#include <QWidget>

#include "ui_Unit2.h"

// The graph window: a page control with three tabs. It is created hidden at start-up; closing
// it only hides it.
class TForm2 : public QWidget, public Ui::TForm2 {
 public:
  explicit TForm2(QWidget* parent = nullptr);
};

// The graph window, from its creation at start-up until the program ends.
extern TForm2* Form2;
