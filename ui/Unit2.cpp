#include "ui/Unit2.h"

TForm2* Form2 = nullptr;

namespace {
constexpr int kLeft = 330;
constexpr int kTop = 169;
}  // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent) {
  setupUi(this);
  move(kLeft, kTop);
  // Closing the main window ends the program even while this window is open.
  setAttribute(Qt::WA_QuitOnClose, false);
}
