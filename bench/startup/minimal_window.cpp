// The floor for the calculator's start-up: the least a Qt Widgets program does that shows a
// main window and keeps a chart window hidden, with the same chart library. With --text the
// main window also shows one Japanese caption, which brings in what any Japanese text costs:
// the font configuration and the Japanese font.
#include <qcustomplot.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Minimal"));
  window.resize(497, 481);
  if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--text")) {
    new QLabel(QStringLiteral("計算開始"), &window);
  }
  window.show();
  QWidget hidden;
  hidden.setWindowTitle(QStringLiteral("Hidden"));
  new QCustomPlot(&hidden);
  return application.exec();
}
