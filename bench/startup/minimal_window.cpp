// The floor for the calculator's start-up: the least a Qt Widgets program does that shows a
// main window and keeps a chart window hidden, with the same chart library. With --text the
// main window also shows one Japanese caption, which brings in what any Japanese text costs:
// the font configuration and the Japanese font. With --controls it shows, made the plain way,
// the controls the calculator's window has (a menu bar of four menus, four multi-line boxes, a
// table of 100 rows, four buttons, captions) in its font: what those controls cost in Qt.
#include <qcustomplot.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QWidget>

namespace {

void AddControls(QWidget& window) {
  QFont font(QStringLiteral("IPAPGothic"));
  font.setPointSize(9);
  window.setFont(font);
  auto* bar = new QMenuBar(&window);
  for (const char* title : {"ファイル(&F)", "モデル(&M)", "表示(&V)", "ヘルプ(&H)"}) {
    bar->addMenu(QString::fromUtf8(title));
  }
  bar->setGeometry(0, 0, window.width(), bar->sizeHint().height());
  int top = 56;
  for (const char* text : {"39", "1e16", "45", "1e10"}) {
    auto* box = new QPlainTextEdit(QString::fromUtf8(text), &window);
    box->setGeometry(24, top, 97, 25);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    top += 72;
  }
  for (const char* text : {"ΔED1[meV]", "ND1[cm-3]", "ΔEA1[meV]", "NA1[cm-3]", "", "", ""}) {
    new QLabel(QString::fromUtf8(text), &window);
  }
  for (const char* text : {"計算開始", "保存", "開く", "グラフを表示"}) {
    new QPushButton(QString::fromUtf8(text), &window);
  }
  auto* model = new QStandardItemModel(100, 4, &window);
  model->setHorizontalHeaderLabels({"T", "EF", "n", "p"});
  auto* table = new QTableView(&window);
  table->verticalHeader()->hide();
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table->verticalHeader()->setDefaultSectionSize(18);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table->setModel(model);
  table->setGeometry(144, 56, 345, 360);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Minimal"));
  window.resize(497, 481);
  const QString option = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  if (option == QStringLiteral("--text")) new QLabel(QStringLiteral("計算開始"), &window);
  if (option == QStringLiteral("--controls")) AddControls(window);
  window.show();
  QWidget hidden;
  hidden.setWindowTitle(QStringLiteral("Hidden"));
  new QCustomPlot(&hidden);
  return application.exec();
}
