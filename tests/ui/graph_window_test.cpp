#include <qcustomplot.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>

#include "base/exceptions.h"
#include "chart_data/series_points.h"
#include "chart_drawing/chart_export.h"
#include "chart_drawing/chart_style.h"
#include "chart_drawing/chart_view.h"
#include "recording_presenter.h"
#include "number_texts/result_file.h"
#include "texts/model_texts.h"
#include "ui/app/application.h"
#include "ui/graph_window/Unit2.h"
#include "ui/graph_window/analysis_bar.h"
#include "ui/graph_window/distribution_view.h"
#include "ui/graph_window/scan_view.h"
#include "ui/graph_window/window_placement.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/export_file_dialog.h"
#include "ui/main_window/file_dialog_columns.h"
#include "ui/main_window/result_file_dialog.h"

namespace {

std::vector<double> Xs(const SeriesPoints& series) {
  std::vector<double> xs;
  for (const SeriesPoint& point : series.Points()) xs.push_back(point.x);
  return xs;
}

// What the chart itself draws: the line's points in drawing order.
std::vector<std::pair<double, double>> Drawn(const QCPCurve& series) {
  std::vector<std::pair<double, double>> points;
  for (auto it = series.data()->constBegin(); it != series.data()->constEnd(); ++it) {
    points.emplace_back(it->key, it->value);
  }
  return points;
}

}  // namespace

class GraphWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    main_ = std::make_unique<TForm1>();
    main_->UseDecimalSeparator(".");  // whatever the machine's regional setting
    graph_ = std::make_unique<TForm2>();
    graph_->Build();
    Form2 = graph_.get();
    main_->SetGraphWindow(graph_.get());
  }
  void cleanup() {
    Form2 = nullptr;
    graph_.reset();
    main_.reset();
  }

  // At start-up the window is there, hidden and empty; its first use builds it.
  void builtWhenFirstNeeded() {
    for (const auto& use : std::vector<std::function<void(TForm2&)>>{
             [](TForm2& window) { window.show(); },
             [this](TForm2&) { QTest::mouseClick(main_->Button4, Qt::LeftButton); }}) {
      auto fresh = std::make_unique<TForm2>();
      main_->SetGraphWindow(fresh.get());
      QVERIFY(fresh->PageControl1 == nullptr && fresh->findChildren<QWidget*>().isEmpty());
      QCOMPARE(fresh->windowTitle(), QStringLiteral("Form2"));
      QCOMPARE(fresh->pos(), QPoint(330, 169));
      QVERIFY(!fresh->FollowsCalculations());
      QTest::mouseClick(main_->Button1, Qt::LeftButton);
      QVERIFY(fresh->PageControl1 == nullptr);  // a calculation alone leaves it empty
      use(*fresh);
      QVERIFY(fresh->PageControl1 != nullptr);
      QCOMPARE(fresh->PageControl1->count(), 6);
      QCOMPARE(fresh->size(), graph_->size());
      main_->SetGraphWindow(graph_.get());
    }
  }

  // With 自動更新 off the charts keep their curves when the table changes, and say that they are
  // older than it until グラフを表示 draws them again; with it on they follow and say nothing.
  void saysWhenItsCurvesAreOlderThanTheTable() {
    RecordingPresenter boxes;
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QVERIFY(graph_->Analysis->Outdated->isHidden());  // nothing drawn yet
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    QVERIFY(graph_->Analysis->Outdated->isHidden());
    main_->Memo4->setPlainText(QStringLiteral("1e17"));
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QVERIFY(!graph_->Analysis->Outdated->isHidden());
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    QVERIFY(graph_->Analysis->Outdated->isHidden());
    graph_->Analysis->AutoUpdate->setChecked(true);
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QVERIFY(graph_->Analysis->Outdated->isHidden());
    QVERIFY(boxes.boxes.empty());
  }

  void startsHiddenWithThreeTabsTheThirdInFront() {
    QVERIFY(!graph_->isVisible());
    QCOMPARE(graph_->windowTitle(), QStringLiteral("Form2"));
    QCOMPARE(graph_->pos(), QPoint(330, 169));
    // Below the row of analysis tools, the window is the description's.
    QCOMPARE(graph_->PageControl1->geometry(), QRect(8, 8 + graph_->Analysis->height(), 673, 433));
    QCOMPARE(graph_->PageControl1->count(), 6);  // then the ionized fractions, 分布 and 走査
    QCOMPARE(graph_->PageControl1->tabText(3), QStringLiteral("イオン化率"));
    QCOMPARE(graph_->PageControl1->tabText(5), QStringLiteral("走査"));
    for (int tab = 0; tab < 3; ++tab) {
      QCOMPARE(graph_->PageControl1->tabText(tab), QStringLiteral("TabSheet%1").arg(tab + 1));
    }
    QCOMPARE(graph_->PageControl1->currentWidget(), graph_->TabSheet3);
    QCOMPARE(graph_->Chart3->parentWidget(), graph_->TabSheet3);
    QCOMPARE(graph_->Chart1->geometry(), QRect(0, 0, 665, 401));
  }

  void chartsCarryTheirTitlesAndAxes() {
    // Faces named as installed: a face the system lacks costs a fallback query per script.
    QVERIFY(QFontDatabase::hasFamily(graph_->font().family()));
    const QCustomPlot* charts[] = {graph_->Chart1, graph_->Chart2, graph_->Chart3};
    const QString titles[] = {"フェルミ順位の温度依存性", "電子密度の温度依存性",
                              "正孔の温度依存性"};
    const QString leftTitles[] = {"エネルギー準位[eV]", "密度[cm-3]", "密度[cm-3]"};
    for (int i = 0; i < 3; ++i) {
      auto* title = qobject_cast<QCPTextElement*>(charts[i]->plotLayout()->element(0, 0));
      QVERIFY(title != nullptr);
      QCOMPARE(title->text(), titles[i]);
      QCOMPARE(charts[i]->xAxis->label(), QStringLiteral("1000/T"));
      QCOMPARE(charts[i]->yAxis->label(), leftTitles[i]);
      QCOMPARE(QFontInfo(charts[i]->xAxis->tickLabelFont()).family(), QStringLiteral("IPAPMincho"));
      QVERIFY(QFontDatabase::hasFamily(charts[i]->xAxis->tickLabelFont().family()));
      QVERIFY(QFontDatabase::hasFamily(title->font().family()));
      QCOMPARE(charts[i]->xAxis->tickLabelFont().pixelSize(), 12);
      QVERIFY(!charts[i]->legend->visible());
      QVERIFY(charts[i]->interactions().testFlag(QCP::iRangeZoom));
      QVERIFY(charts[i]->interactions().testFlag(QCP::iRangeDrag));
    }
    QCOMPARE(graph_->Series1->pen().color(), QColor(Qt::red));
  }

  // A grid of 2.5 K steps: the table shows 2.5, 5, 7.5, ..., and the result file, the CSV and the
  // Fermi chart carry 2.5 K, so that 1000/T ends at 400.
  void gridThatIsNotWholeKeepsItsTemperatures() {
    RecordingPresenter boxes;
    ModelTexts texts;
    texts.firstTemperature = std::string("2.5");
    texts.temperatureStep = std::string("2.5");
    main_->SetModelSettings(texts);
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QVERIFY(boxes.boxes.empty());
    QCOMPARE(main_->Results().GetCellText(0, 1), std::string("2.5"));
    QCOMPARE(main_->Results().GetCellText(0, 2), std::string("5"));
    QCOMPARE(main_->Results().GetCellText(0, 3), std::string("7.5"));
    QTemporaryDir folder;
    const std::string csv = folder.filePath(QStringLiteral("t.csv")).toStdString();
    main_->SaveCsv(csv);
    QFile csvFile(QString::fromStdString(csv));
    QVERIFY(csvFile.open(QIODevice::ReadOnly));
    QVERIFY(csvFile.readAll().split('\n')[1].startsWith("2.5,"));
    const std::string saved = folder.filePath(QStringLiteral("t.txt")).toStdString();
    SaveResultFile(main_->Results(), saved, ".");
    QFile savedFile(QString::fromStdString(saved));
    QVERIFY(savedFile.open(QIODevice::ReadOnly));
    QVERIFY(savedFile.readAll().startsWith("2.5 "));
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    QVERIFY(boxes.boxes.empty());
    QCOMPARE(graph_->Points().fermiLevel.Points().back().x, 400.0);
    QCOMPARE(Drawn(*graph_->Series1).back().first, 400.0);
    QCOMPARE(graph_->Chart1->xAxis->range().upper, 400.0);
    // A first temperature the table would show as 0 is refused with its value named.
    ModelTexts tiny = texts;
    tiny.firstTemperature = std::string("0.0002");
    main_->SetModelSettings(tiny);
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QCOMPARE(boxes.boxes.size(), 1u);
    QVERIFY2(boxes.boxes[0].text.contains(QStringLiteral("2e-04 K")),
             qPrintable(boxes.boxes[0].text));
    QCOMPARE(main_->Results().GetCellText(0, 1), std::string("2.5"));
  }

  // An error box belongs to the active window (its transient parent), so that the window manager
  // keeps it above that window instead of losing it behind.
  void errorBoxStaysInFrontOfTheProgramsWindows() {
    main_->show();
    graph_->show();
    QApplication::setActiveWindow(main_.get());
    QWindow* transientParent = nullptr;
    QMessageBox* shown = nullptr;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(window);
        if (box == nullptr || !box->isVisible()) continue;
        shown = box;
        transientParent = box->windowHandle()->transientParent();
        box->button(QMessageBox::Ok)->click();
      }
    });
    poll.start(10);
    main_->Memo4->setPlainText(QStringLiteral("x"));
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    poll.stop();
    QVERIFY(shown != nullptr);
    QCOMPARE(transientParent, main_->windowHandle());
    QVERIFY(graph_->isEnabled());
  }

  // After a sweep, each chart holds one point per row, X rising from 1 (row 100) to 100 (row 1),
  // and the window comes up with the third tab in front.
  void plotsTheTableAndShowsTheWindow() {
    RecordingPresenter boxes;
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    QVERIFY(boxes.boxes.empty());
    QVERIFY(graph_->isVisible());
    QCOMPARE(graph_->PageControl1->currentWidget(), graph_->TabSheet3);
    const PlotPoints& points = graph_->Points();
    for (const SeriesPoints* series : {&points.fermiLevel, &points.electrons, &points.holes}) {
      QCOMPARE(series->Count(), 100u);
      QCOMPARE(series->Points().front().x, 1.0);
      QCOMPARE(series->Points().back().x, 100.0);
      for (const SeriesPoint& point : series->Points()) {
        QVERIFY(point.label.empty());
        QCOMPARE(point.color, DefaultPointColor);
      }
    }
    QCOMPARE(points.fermiLevel.Points().front().y, 0.59974);  // row 100
    QCOMPARE(points.holes.Points().back().y, 0.0);            // row 1
    // The charts draw exactly these points, in this order.
    const auto drawn = Drawn(*graph_->Series2);
    QCOMPARE(drawn.size(), 100u);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      QCOMPARE(drawn[i].first, points.electrons.Points()[i].x);
      QCOMPARE(drawn[i].second, points.electrons.Points()[i].y);
    }
    QVERIFY(graph_->Chart2->xAxis->range().contains(1.0));
    QVERIFY(graph_->Chart2->xAxis->range().contains(100.0));
    // The axis labels follow the charts' patterns.
    const QRegularExpression scientific(QStringLiteral("^-?\\d(\\.\\d{1,5})?E[+-]\\d{2,3}$"));
    const QRegularExpression grouped(QStringLiteral("^-?\\d{1,3}(,\\d{3})*(\\.\\d{1,3})?$"));
    const QStringList densityLabels = graph_->Chart2->yAxis->tickVectorLabels().toList();
    const QStringList levelLabels = graph_->Chart1->yAxis->tickVectorLabels().toList();
    const QStringList inverseLabels = graph_->Chart2->xAxis->tickVectorLabels().toList();
    QVERIFY(!densityLabels.isEmpty() && !levelLabels.isEmpty() && !inverseLabels.isEmpty());
    for (const QString& label : densityLabels)
      QVERIFY2(scientific.match(label).hasMatch(), qPrintable(label));
    for (const QString& label : levelLabels + inverseLabels) {
      QVERIFY2(grouped.match(label).hasMatch(), qPrintable(label));
    }
  }

  // A new press after a new calculation shows only the new rows.
  void aSecondPressShowsOnlyTheCurrentRows() {
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    const double formerLevel = graph_->Points().fermiLevel.Points().back().y;
    main_->Memo3->setPlainText("100");
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    QCOMPARE(graph_->Points().fermiLevel.Count(), 100u);
    QCOMPARE(Drawn(*graph_->Series1).size(), 100u);
    QVERIFY(graph_->Points().fermiLevel.Points().back().y != formerLevel);
  }

  void aPressBeforeAnySweepChangesNothing() {
    RecordingPresenter boxes;
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    QCOMPARE(boxes.boxes.size(), 1u);
    QCOMPARE(boxes.boxes[0].text, QStringLiteral("'' は浮動小数点数ではありません."));
    QVERIFY(!graph_->isVisible());
    QCOMPARE(graph_->Points().holes.Count(), 0u);
    QCOMPARE(graph_->Series3->dataCount(), 0);
  }

  // A temperature of zero in row 5 stops the press with the division error; the charts keep
  // the former points and the window stays hidden.
  void aZeroTemperatureChangesNothing() {
    RecordingPresenter boxes;
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    graph_->close();
    const std::vector<double> former = Xs(graph_->Points().holes);
    main_->Results().SetCellText(0, 5, "0000");
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    QCOMPARE(boxes.boxes.size(), 1u);
    QCOMPARE(boxes.boxes[0].text, QStringLiteral("0 による浮動小数点数除算."));
    QVERIFY(!graph_->isVisible());
    QCOMPARE(Xs(graph_->Points().holes), former);
    QCOMPARE(Drawn(*graph_->Series3).size(), 100u);
  }

  // A Fermi level of about 1.7e308, as a loaded file may hold, is beyond what a chart can draw:
  // the chart says so instead of showing empty axes, and the other charts draw as always.
  void valuesTooLargeToDrawAreSaidInTheChart() {
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    for (int row = 1; row <= 100; ++row) main_->Results().SetCellText(1, row, "1.70000E+308");
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    const auto notice = [](QCustomPlot* chart) {
      return chart->findChild<QCPItemText*>(QStringLiteral("ChartNotice"));
    };
    QVERIFY(notice(graph_->Chart1)->visible());
    QVERIFY(notice(graph_->Chart1)->text().contains(QStringLiteral("大きすぎる")));
    QVERIFY(!notice(graph_->Chart2)->visible());
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    QVERIFY(!notice(graph_->Chart1)->visible());
  }

  // The fourth tab: the ionized fractions of the last calculation, none for a loaded table.
  void ionizedFractionsFollowTheCalculation() {
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    QCOMPARE(graph_->Chart4->graph(0)->dataCount(), 100);
    QCOMPARE(graph_->Chart4->graph(1)->dataCount(), 100);
    // At 1000 K every donor is ionized; at 10 K most are not (39 meV, 1e16).
    const auto donors = graph_->Chart4->graph(0)->data();
    QVERIFY(donors->at(0)->value > 0.99);  // lowest 1000/T first
    QVERIFY((donors->constEnd() - 1)->value < 0.5);
    graph_->ShowIonizedFractions(nullptr);
    QCOMPARE(graph_->Chart4->graph(0)->dataCount(), 0);
    QVERIFY(graph_->Chart4->findChild<QCPItemText*>(QStringLiteral("IonizationNotice"))->visible());
  }

  // バンド端を表示: off at first and the Fermi chart as always; on, Ec, Ev, Ei and the dopant
  // levels with their labels; after 開く (no model) greyed out.
  void bandDiagramBehindTheFermiLevel() {
    QVERIFY(!graph_->Analysis->BandEdges->isChecked());
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    QVERIFY(graph_->Analysis->BandEdges->isEnabled());
    const int plain = graph_->Chart1->plottableCount();
    const auto visibleCurves = [this] {
      int count = 0;
      for (int i = 0; i < graph_->Chart1->plottableCount(); ++i) {
        count += graph_->Chart1->plottable(i)->visible() ? 1 : 0;
      }
      return count;
    };
    const int shownBefore = visibleCurves();
    graph_->Analysis->BandEdges->setChecked(true);
    QCOMPARE(graph_->PageControl1->currentWidget(), graph_->TabSheet1);
    QVERIFY(graph_->Analysis1->BandLinesShown());
    QCOMPARE(visibleCurves(), shownBefore + 5);  // Ec, Ev, Ei, ED1, EA1
    QStringList labels;
    for (int i = 0; i < graph_->Chart1->itemCount(); ++i) {
      if (auto* text = qobject_cast<QCPItemText*>(graph_->Chart1->item(i));
          text && text->visible()) {
        labels << text->text();
        // On a white ground above every curve, so that no line crosses it.
        QCOMPARE(text->layer()->name(), QStringLiteral("legend"));
        QCOMPARE(text->brush().color(), QColor(Qt::white));
      }
    }
    for (const char* label : {"Ec", "Ev", "Ei", "ED1", "EA1"}) {
      QVERIFY2(labels.contains(QString::fromLatin1(label)), label);
    }
    // The fixed model's Ec is the constant 1.12 eV; ED1 lies 39 meV below it.
    QVERIFY(graph_->Chart1->yAxis->range().upper >= 1.12);
    graph_->Analysis->BandEdges->setChecked(false);
    QCOMPARE(visibleCurves(), shownBefore);
    QCOMPARE(graph_->Chart1->plottableCount(), plain);  // kept, hidden
    graph_->ShowBandLines({});
    QVERIFY(!graph_->Analysis->BandEdges->isEnabled());
  }

  // With the band diagram's labels at the right edge, a legend (a kept curve) keeps to the left.
  void legendLeavesTheBandLabelsTheirEdge() {
    RecordingPresenter boxes;
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    graph_->PageControl1->setCurrentWidget(graph_->TabSheet1);
    graph_->Analysis->Keep->click();
    main_->Memo4->setPlainText(QStringLiteral("1e17"));
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    graph_->Analysis->BandEdges->setChecked(true);
    graph_->Chart1->replot();
    QVERIFY(graph_->Chart1->legend->visible());
    QVERIFY(graph_->Chart1->axisRect()->insetLayout()->insetAlignment(0) & Qt::AlignLeft);
    QVERIFY(boxes.boxes.empty());
  }

  // Levels close together push their labels apart; a label pushed off its line is joined to it by
  // a leader, and the leaders go with the band diagram.
  void stackedLevelLabelsHaveLeaders() {
    RecordingPresenter boxes;
    ModelTexts texts;
    texts.material = std::string("GaAs");
    texts.statistics = std::string("fermi-dirac");
    texts.donors = {"6:1e16:2"};
    main_->SetModelSettings(texts);
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    graph_->PageControl1->setCurrentWidget(graph_->TabSheet1);
    const auto leaders = [this] {
      int count = 0;
      for (int i = 0; i < graph_->Chart1->itemCount(); ++i) {
        auto* line = qobject_cast<QCPItemLine*>(graph_->Chart1->item(i));
        count += line != nullptr && line->visible() ? 1 : 0;
      }
      return count;
    };
    graph_->Analysis->BandEdges->setChecked(true);
    QVERIFY(leaders() >= 1);
    graph_->Analysis->BandEdges->setChecked(false);
    QCOMPARE(leaders(), 0);
    QVERIFY(boxes.boxes.empty());
  }

  // In the publication style at one column, a legend of six curves stays short: two columns in a
  // corner, or a row above the axes, never a third of the figure's height.
  void publicationLegendOfSixCurvesStaysShort() {
    QCustomPlot chart;
    chart.resize(1004, 709);  // 85 mm at 300 dpi
    for (int k = 0; k < 6; ++k) {
      auto* curve = new QCPCurve(chart.xAxis, chart.yAxis);
      curve->setName(QStringLiteral("ND1 = %1e16").arg(k + 1));
      for (int i = 0; i <= 50; ++i) curve->addData(i, (k + 1) * std::exp(-i / 5.0));
    }
    chart.xAxis->setRange(0, 50);
    chart.yAxis->setRange(0, 7);
    chart.legend->setVisible(true);
    SetChartStyle(chart, ChartStyle::Publication);
    StyleChartForSize(chart, chart.width(), kOneColumnMillimetres);
    for (int pass = 0; pass < 4; ++pass) {
      chart.replot();
      QCoreApplication::processEvents();
    }
    const bool above = chart.legend->layout() == chart.plotLayout();
    QVERIFY2(above || chart.legend->outerRect().height() <= chart.axisRect()->height() / 3 + 1,
             qPrintable(QStringLiteral("%1 of %2").arg(chart.legend->outerRect().height())
                            .arg(chart.axisRect()->height())));
    QVERIFY(chart.legend->outerRect().height() < chart.height() / 4);
  }

  // A logarithmic axis over hundreds of decades (a narrow figure's n from 10 K) draws no minor
  // ticks that would crowd into black blocks; over a few decades it draws them as ever.
  void logAxisLeavesOutMinorTicksItCannotSpace() {
    const QSharedPointer<QCPAxisTicker> ticker =
        MakeAxisTicker(*graph_->Chart2, AxisLabelPattern::Scientific, true);
    QVector<double> ticks, subTicks;
    QVector<QString> labels;
    ticker->generate(QCPRange(1e-260, 1e17), QLocale::c(), 'g', 6, ticks, &subTicks, &labels);
    QVERIFY(ticks.size() >= 2 && ticks[1] / ticks[0] > 15);
    QVERIFY(subTicks.isEmpty());
    ticker->generate(QCPRange(1e14, 1e18), QLocale::c(), 'g', 6, ticks, &subTicks, &labels);
    QVERIFY(!subTicks.isEmpty());
  }

  // 分布: the carriers in energy at one temperature of the calculation, their integrals the
  // table's n and p; a typed temperature is solved for; after 開く, nothing to show.
  void distributionsOfTheCalculation() {
    RecordingPresenter boxes;
    QVERIFY(graph_->Distribution == nullptr ||
            !graph_->Distribution->Chart->isVisibleTo(graph_.get()));
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    DistributionView& view = *graph_->Distribution;
    QCOMPARE(view.TemperatureText->text(), QStringLiteral("300"));
    QCOMPARE(view.Chart->graphCount(), 2);
    // The 300 K row: n = 9.90650E+15, p = 7.37747E+02.
    QVERIFY2(view.Chart->graph(0)->name().contains(QStringLiteral("9.90650E+15")),
             qPrintable(view.Chart->graph(0)->name()));
    QVERIFY(view.Chart->graph(1)->name().contains(QStringLiteral("7.37747E+02")));
    // The levels' labels stand on a white ground after every line, so that no line crosses one.
    int lastLine = -1, firstLabel = view.Chart->itemCount();
    for (int i = 0; i < view.Chart->itemCount(); ++i) {
      if (qobject_cast<QCPItemLine*>(view.Chart->item(i))) lastLine = i;
      if (auto* label = qobject_cast<QCPItemText*>(view.Chart->item(i));
          label && label->text().startsWith(QLatin1Char('E'))) {
        firstLabel = std::min(firstLabel, i);
        QCOMPARE(label->brush().color(), QColor(Qt::white));
      }
    }
    QVERIFY(lastLine >= 0 && lastLine < firstLabel);
    view.Temperature->setValue(0);  // 10 K
    QCOMPARE(view.TemperatureText->text(), QStringLiteral("10"));
    view.ShowAt(77);
    QVERIFY(view.Chart->graph(0)->dataCount() > 0);
    QVERIFY(boxes.boxes.empty());
    // A typed temperature moves the slider to the nearest row of the grid and stays shown; a
    // refused one is named in a box and the box shows again the temperature of the chart.
    view.TemperatureText->setText(QStringLiteral("502"));
    emit view.TemperatureText->editingFinished();
    QCOMPARE(view.Temperature->value(), 49);  // 500 K
    QCOMPARE(view.TemperatureText->text(), QStringLiteral("502"));
    view.TemperatureText->setText(QStringLiteral("-5"));
    emit view.TemperatureText->editingFinished();
    QCOMPARE(boxes.boxes.size(), 1u);
    QCOMPARE(view.TemperatureText->text(), QStringLiteral("502"));
    boxes.boxes.clear();
    graph_->ShowCalculationSource(nullptr);
    QVERIFY(!view.Temperature->isEnabled());
    QVERIFY(view.Notice->isVisibleTo(&view));
  }

  // 走査: the calculation's model at one temperature, one input scanned; the level rises with the
  // donors, the densities name n, p, N+ and N-; a scan that cannot be read is refused in a box
  // with every box kept; after 開く, nothing to scan.
  void scanOfTheCalculationsModel() {
    RecordingPresenter boxes;
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    ScanView& view = *graph_->Scan;
    QVERIFY(view.Run->isEnabled());
    QVERIFY(view.Plot->isVisibleTo(&view));
    QStringList names;
    for (int i = 0; i < view.Parameter->count(); ++i) names << view.Parameter->itemText(i);
    QCOMPARE(names, QStringList({"ND1", "NA1", "dED1", "dEA1"}));
    QCOMPARE(view.Parameter->currentText(), QStringLiteral("ND1"));
    // The Fermi level is the last line drawn, over the band edges and levels.
    const QCPGraph& level = *view.Plot->graph(view.Plot->graphCount() - 1);
    QCOMPARE(level.dataCount(), 51);
    for (int i = 1; i < level.dataCount(); ++i) {
      QVERIFY(level.data()->at(i)->value > level.data()->at(i - 1)->value);
    }
    QCOMPARE(view.Plot->xAxis->scaleType(), QCPAxis::stLogarithmic);
    view.Chart->setCurrentIndex(1);
    QStringList curves;
    for (int i = 0; i < view.Plot->graphCount(); ++i) curves << view.Plot->graph(i)->name();
    QCOMPARE(curves, QStringList({"n", "p", "N⁺", "N⁻"}));
    QCOMPARE(view.Plot->yAxis->scaleType(), QCPAxis::stLogarithmic);

    view.Count->setText(QStringLiteral("1"));
    QTest::mouseClick(view.Run, Qt::LeftButton);
    QCOMPARE(boxes.boxes.size(), std::size_t{1});
    QVERIFY2(boxes.boxes[0].text.contains(QStringLiteral("点の数")),
             qPrintable(boxes.boxes[0].text));
    QCOMPARE(view.Count->text(), QStringLiteral("1"));
    QCOMPARE(view.From->text(), QStringLiteral("1E+14"));
    QVERIFY(view.Plot->isVisibleTo(&view));  // the former scan stays
    // Each box is read as a number by itself, and a text that is not one names its box.
    view.Count->setText(QStringLiteral("51"));
    view.To->setText(QStringLiteral("1E+19x"));
    QTest::mouseClick(view.Run, Qt::LeftButton);
    QCOMPARE(boxes.boxes.size(), std::size_t{2});
    QVERIFY2(boxes.boxes[1].text.startsWith(QStringLiteral("走査の終わりの値: ")),
             qPrintable(boxes.boxes[1].text));
    QVERIFY2(boxes.boxes[1].text.contains(QStringLiteral("1E+19x")),
             qPrintable(boxes.boxes[1].text));
    view.To->setText(QStringLiteral("1E+19"));

    // An energy: evenly spaced on a linear axis.
    view.Count->setText(QStringLiteral("11"));
    view.Parameter->setCurrentText(QStringLiteral("dED1"));
    emit view.Parameter->textActivated(QStringLiteral("dED1"));
    QCOMPARE(view.Spacing->currentIndex(), 0);
    QVERIFY(!view.LogValues->isChecked());
    QCOMPARE(view.Plot->xAxis->scaleType(), QCPAxis::stLinear);
    QCOMPARE(view.Plot->graph(0)->dataCount(), 11);
    QCOMPARE(boxes.boxes.size(), std::size_t{2});

    // After 開く the controls stay where they stood above the plot, disabled, the notice below.
    view.resize(640, 480);
    view.layout()->activate();
    const QPoint run = view.Run->pos();
    graph_->ShowCalculationSource(nullptr);
    view.layout()->activate();
    QVERIFY(!view.Run->isEnabled());
    QVERIFY(view.Notice->isVisibleTo(&view));
    QCOMPARE(view.Run->pos(), run);
  }

  // 対数目盛 on the electron chart: powers of ten, the zero densities left out and counted, and
  // back to linear exactly as it was.
  void logScaleAndBack() {
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    QCustomPlot& chart = *graph_->Chart3;  // holes: zero at the lowest temperatures
    const QCPRange x = chart.xAxis->range(), y = chart.yAxis->range();
    const auto linear = Drawn(*graph_->Series3);
    graph_->PageControl1->setCurrentWidget(graph_->TabSheet3);
    graph_->Analysis->LogScale->setChecked(true);
    QCOMPARE(chart.yAxis->scaleType(), QCPAxis::stLogarithmic);
    auto* menuLog = chart.findChild<QAction*>(QStringLiteral("LogScaleAction"));
    QVERIFY(menuLog->isChecked());  // the chart's context menu says the same
    std::size_t zeros = 0;
    for (const auto& point : linear) zeros += point.second == 0 ? 1 : 0;
    QVERIFY(zeros > 0);
    QCOMPARE(Drawn(*graph_->Series3).size(), linear.size() - zeros);
    QVERIFY(graph_->Analysis3->NoticeText().contains(QStringLiteral("p = 0 の %1 点").arg(zeros)));
    QVERIFY(chart.yAxis->range().lower > 0);
    // Labels at powers of ten, in the chart's "0.#####E+00" pattern.
    chart.replot();
    const QVector<QString> labels = chart.yAxis->tickVectorLabels();
    QVERIFY(labels.size() >= 3);
    for (const QString& label : labels) {
      QVERIFY2(QRegularExpression(R"(^1E[+-]\d\d\d?$)").match(label).hasMatch(), qPrintable(label));
    }
    graph_->PageControl1->setCurrentWidget(graph_->TabSheet1);
    QVERIFY(!graph_->Analysis->LogScale->isEnabled());  // the Fermi level has no log view
    graph_->PageControl1->setCurrentWidget(graph_->TabSheet3);
    QVERIFY(graph_->Analysis->LogScale->isChecked());  // kept for the chart
    menuLog->trigger();  // 対数目盛 from the context menu, back to linear
    QCOMPARE(chart.yAxis->scaleType(), QCPAxis::stLinear);
    QVERIFY(!graph_->Analysis->LogScale->isChecked());
    QCOMPARE(Drawn(*graph_->Series3), linear);
    QCOMPARE(chart.xAxis->range().lower, x.lower);
    QCOMPARE(chart.yAxis->range().upper, y.upper);
  }

  void temperatureAlongTheBottomAxis() {
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    graph_->Analysis->XAxis->setCurrentIndex(1);
    QCOMPARE(graph_->Chart2->xAxis->label(), QStringLiteral("T [K]"));
    const auto drawn = Drawn(*graph_->Series2);
    QCOMPARE(drawn.front().first, 1000.0);
    QCOMPARE(drawn.back().first, 10.0);
    graph_->Analysis->XAxis->setCurrentIndex(0);
    QCOMPARE(Drawn(*graph_->Series2).front().first, 1.0);
  }

  // Overlays: kept under the inputs' names, they survive a new calculation; クリア removes them.
  // A curve already kept and a ninth curve are refused with a notice.
  void overlaysForComparison() {
    RecordingPresenter boxes;
    const auto calculateAndShow = [this](const char* donors) {
      main_->Memo4->setPlainText(donors);
      QTest::mouseClick(main_->Button1, Qt::LeftButton);
      QTest::mouseClick(main_->Button4, Qt::LeftButton);
    };
    calculateAndShow("1e16");
    const QPen plainPen = graph_->Series2->pen();
    graph_->Analysis->Keep->click();
    graph_->Analysis->Keep->click();
    QCOMPARE(graph_->Analysis2->OverlayCount(), 1u);
    QCOMPARE(boxes.boxes.size(), 1u);
    QVERIFY(boxes.boxes[0].text.contains(QStringLiteral("すでに")));
    calculateAndShow("1e17");
    graph_->Analysis->Keep->click();
    QCOMPARE(graph_->Analysis2->OverlayCount(), 2u);
    QVERIFY(graph_->Chart2->legend->visible());
    // A kept curve is named by what differs from the current one; the current one kept, whole.
    QCOMPARE(graph_->Chart2->plottable(1)->name(), QStringLiteral("ND1=1e16"));
    QCOMPARE(graph_->Chart2->plottable(2)->name(),
             QStringLiteral("ΔED1=39 ND1=1e17 ΔEA1=45 NA1=1e10"));
    QCOMPARE(graph_->Series2->name(),
             QStringLiteral("現在の表: ΔED1=39 ND1=1e17 ΔEA1=45 NA1=1e10"));
    QCOMPARE(qobject_cast<QCPCurve*>(graph_->Chart2->plottable(1))->pen().color(), OverlayColor(0));
    // The legend names the current table first, then the kept curves in the order kept.
    const auto legendName = [this](int index) {
      return qobject_cast<QCPPlottableLegendItem*>(graph_->Chart2->legend->item(index))
          ->plottable()
          ->name();
    };
    QCOMPARE(legendName(0), graph_->Series2->name());
    QCOMPARE(legendName(1), graph_->Chart2->plottable(1)->name());
    QCOMPARE(legendName(2), graph_->Chart2->plottable(2)->name());
    // The current curve stays red, and is drawn above the overlays and wider than they are.
    QCOMPARE(graph_->Series2->pen().color(), QColor(Qt::red));
    QVERIFY(graph_->Series2->layer()->index() > graph_->Chart2->plottable(1)->layer()->index());
    QVERIFY(graph_->Series2->pen().widthF() >
            qobject_cast<QCPCurve*>(graph_->Chart2->plottable(1))->pen().widthF());
    for (const char* donors : {"2e16", "3e16", "4e16", "5e16", "6e16", "7e16"}) {
      calculateAndShow(donors);
      graph_->Analysis->Keep->click();
    }
    QCOMPARE(graph_->Chart2->plottable(2)->name(), QStringLiteral("ND1=1e17"));
    // The chart's menu hides the legend, and puts it in a corner of the user's choosing.
    QAction* shown = graph_->Chart2->findChild<QAction*>(QStringLiteral("LegendShownAction"));
    QVERIFY(shown != nullptr && shown->isChecked());
    shown->setChecked(false);
    QVERIFY(!graph_->Chart2->legend->visible());
    shown->setChecked(true);
    QVERIFY(graph_->Chart2->legend->visible());
    QAction* place = graph_->Chart2->findChild<QAction*>(QStringLiteral("LegendPlaceAction"));
    QVERIFY(place != nullptr && place->menu() != nullptr);
    QCOMPARE(place->menu()->actions().size(), 5);
    place->menu()->actions().at(3)->trigger();  // 左下
    QCOMPARE(graph_->Chart2->axisRect()->insetLayout()->insetAlignment(0),
             Qt::AlignBottom | Qt::AlignLeft);
    place->menu()->actions().at(0)->trigger();  // back to where the curves leave room
    QVERIFY(!graph_->Analysis2->LegendCorner());
    QCOMPARE(graph_->Analysis2->OverlayCount(), ChartAnalysis::kMostOverlays);
    QCOMPARE(boxes.boxes.size(), 1u);
    calculateAndShow("8e16");
    graph_->Analysis->Keep->click();
    QCOMPARE(graph_->Analysis2->OverlayCount(), ChartAnalysis::kMostOverlays);
    QCOMPARE(boxes.boxes.size(), 2u);
    QVERIFY2(boxes.boxes[1].text.contains(QStringLiteral("8 組まで")),
             qPrintable(boxes.boxes[1].text));
    graph_->Analysis->Clear->click();
    QCOMPARE(graph_->Analysis2->OverlayCount(), 0u);
    QCOMPARE(graph_->Chart2->plottableCount(), 1);
    QVERIFY(!graph_->Chart2->legend->visible());
    QCOMPARE(graph_->Series2->pen(), plainPen);
    QCOMPARE(graph_->Series2->layer()->name(), QStringLiteral("main"));
  }

  // Two models that differ in a further species only are told apart: the kept curve is named by
  // that species, and the current curve's long name takes lines that fit the legend.
  void keptCurvesAreNamedByWhatDiffers() {
    RecordingPresenter boxes;
    ModelTexts texts;
    texts.material = std::string("Si-constant-masses");
    texts.donors = {"60:1e15:2"};
    main_->SetModelSettings(texts);
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    graph_->Analysis->Keep->click();
    texts.donors = {"60:1e14:2"};
    main_->SetModelSettings(texts);
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    QCOMPARE(graph_->Chart2->plottable(1)->name(), QStringLiteral("D2=60:1e15:2"));
    const QString current = graph_->Series2->name();
    QVERIFY2(current.contains(QStringLiteral("D2=60:1e14:2")), qPrintable(current));
    const QStringList lines = current.split(QLatin1Char('\n'));
    QVERIFY(lines.size() >= 2);
    for (const QString& line : lines.mid(1))
      QVERIFY(line.size() <= ChartAnalysis::kLongestLegendLine);
    QVERIFY(boxes.boxes.empty());
  }

  // The charts keep the shown calculation until グラフを表示, unless 自動更新 is ticked.
  void autoUpdateFollowsEachCalculation() {
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    QVERIFY(!graph_->Analysis->AutoUpdate->isChecked());
    const auto shown = Drawn(*graph_->Series2);
    main_->Memo4->setPlainText("1e17");
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QCOMPARE(Drawn(*graph_->Series2), shown);
    QVERIFY(graph_->Series2->name().contains(QStringLiteral("ND1=1e16")));
    graph_->Analysis->AutoUpdate->setChecked(true);
    main_->Memo4->setPlainText("1e18");
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QVERIFY(Drawn(*graph_->Series2) != shown);
    QCOMPARE(graph_->Series2->name(),
             QStringLiteral("現在の表: ΔED1=39 ND1=1e18 ΔEA1=45 NA1=1e10"));
    // In X order: row 31 (310 K) is the 70th point; the charts read the table's rounded texts.
    const double drawn = graph_->Points().electrons.Points()[69].y;
    QVERIFY(std::abs(drawn / *main_->Results().GetCellNumber(2, 31) - 1) < 1e-4);
  }

  // The legend leaves the corner the curves run through: a rising line fills the top right.
  void legendGoesToTheCornerWithFewestPoints() {
    SeriesPoints rising;
    for (int i = 1; i <= 50; ++i) rising.AddPoint(i, i, "", DefaultPointColor);
    PlotPoints points{rising, rising, rising};
    graph_->ShowPoints(points, points, QStringLiteral("a"));
    graph_->KeepForComparison();
    QCustomPlot& chart = *graph_->Chart2;
    const QRectF legend = chart.legend->outerRect();
    QVERIFY(!legend.isEmpty());
    QVERIFY(chart.axisRect()->insetLayout()->insetAlignment(0) != (Qt::AlignTop | Qt::AlignRight));
    for (const auto& [x, y] : Drawn(*graph_->Series2)) {
      QVERIFY(!legend.contains(chart.xAxis->coordToPixel(x), chart.yAxis->coordToPixel(y)));
    }
  }

  // The graph window lands beside the main window where it covers it least; a larger graph window
  // gives its charts the room.
  void placedBesideTheMainWindowAndGrowsItsCharts() {
    const QSize graph(688, 480);
    const struct {
      QRect main;
      QPoint expected;
    } cases[] = {
        {QRect(0, 0, 500, 600), QPoint(508, 0)},     // right
        {QRect(1400, 0, 500, 600), QPoint(704, 0)},  // left
        {QRect(0, 0, 1900, 400), QPoint(0, 408)},    // below
    };
    const QRect room(0, 0, 1920, 1000);
    // Nowhere beside it on a small screen: the corner where it covers the main window least.
    QCOMPARE(PlaceBesideMainWindow(QRect(0, 0, 1280, 800), QRect(300, 100, 700, 600), graph),
             QPoint(0, 0));
    for (const auto& [main, expected] : cases) {
      const QPoint place = PlaceBesideMainWindow(room, main, graph);
      QCOMPARE(place, expected);
      QVERIFY(room.contains(QRect(place, graph)));
    }
    const QSize chartSize = graph_->Chart2->size();
    const QSize pageSize = graph_->PageControl1->size();
    graph_->show();
    graph_->resize(graph_->size() + QSize(200, 100));
    QCOMPARE(graph_->PageControl1->size(), pageSize + QSize(200, 100));
    QCOMPARE(graph_->Chart2->size(), chartSize + QSize(200, 100));
    QCOMPARE(graph_->Chart4->size(), chartSize + QSize(200, 100));
    QCOMPARE(graph_->Analysis->width(), graph_->width());
  }

  // The freeze-out slope fitted on the logarithmic electron chart, and the read-out.
  void fitAndReadOut() {
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    QVERIFY(!graph_->Analysis2->FitBetween(20, 50, 0.75));  // linear: no fit
    // Shift and a click on the linear chart say what the fit needs.
    QTest::mouseClick(graph_->Chart2, Qt::LeftButton, Qt::ShiftModifier, QPoint(300, 200));
    QVERIFY(graph_->Analysis2->FitText().contains(QStringLiteral("対数目盛")));
    graph_->Analysis2->SetLogScale(true);
    QVERIFY(graph_->Analysis2->FitText().isEmpty());
    const std::optional<SlopeFit> fit = graph_->Analysis2->FitBetween(20, 50, 0.75);
    QVERIFY(fit);
    QVERIFY(std::abs(fit->slope / -0.0195 - 1) < 0.01);
    QCOMPARE(graph_->Chart2->plottableCount(), 2);  // the line over the fitted points
    auto* text = graph_->Chart2->findChild<QCPItemText*>(QStringLiteral("FitText"));
    QVERIFY(text->visible());
    QVERIFY(text->text().contains(QStringLiteral("meV")));
    // On a narrow chart the note is broken into lines, each within the axes.
    const QRect wide = graph_->Chart2->viewport();
    graph_->Chart2->setViewport(QRect(0, 0, 320, 400));
    graph_->Chart2->replot();
    const QStringList lines = text->text().split(QLatin1Char('\n'));
    QVERIFY2(lines.size() > 1, qPrintable(text->text()));
    for (const QString& line : lines) {
      QVERIFY2(QFontMetricsF(text->font()).horizontalAdvance(line) <=
                   graph_->Chart2->axisRect()->width(),
               qPrintable(line));
    }
    graph_->Chart2->setViewport(wide);
    graph_->Chart2->replot();
    QVERIFY(!text->text().contains(QLatin1Char('\n')));
    const QPointF at(graph_->Chart2->xAxis->coordToPixel(1000.0 / 300),
                     graph_->Chart2->yAxis->coordToPixel(9.9065e15));
    QCOMPARE(graph_->Analysis2->ReadOut(at),
             QStringLiteral("T = 0300 K\n1000/T = 3.33333\nn = 9.90650E+15"));
    // The fit's numbers with the regional separator, as the axes have them.
    main_->UseDecimalSeparator(",");
    graph_->Analysis2->FitBetween(20, 50, 0.75);
    QVERIFY2(QRegularExpression(QStringLiteral("傾き -\\d+,\\d\\d meV"))
                 .match(graph_->Analysis2->FitText())
                 .hasMatch(),
             qPrintable(graph_->Analysis2->FitText()));
    // The separator is the window's, handed to every chart: the read-out and the axes follow.
    QCOMPARE(graph_->Analysis2->ReadOut(at),
             QStringLiteral("T = 0300 K\n1000/T = 3,33333\nn = 9,90650E+15"));
    for (const QCustomPlot* chart : graph_->Charts()) QCOMPARE(ChartSeparator(*chart), ",");
    main_->UseDecimalSeparator(".");
    // A grid that is not whole: T as the table shows it.
    SeriesPoints halves;
    for (double T : {12.5, 15.0, 17.5}) halves.AddPoint(1000 / T, 1e15, "", DefaultPointColor);
    graph_->Analysis2->SetCurrent(halves);
    const QPointF first(graph_->Chart2->xAxis->coordToPixel(1000 / 12.5),
                        graph_->Chart2->yAxis->coordToPixel(1e15));
    QVERIFY2(graph_->Analysis2->ReadOut(first).startsWith(QStringLiteral("T = 12.5 K\n")),
             qPrintable(graph_->Analysis2->ReadOut(first)));
  }

  // A lower limit for the logarithmic axis: the hole chart spans 250 decades without one.
  void logAxisLowerLimit() {
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    graph_->Analysis3->SetLogScale(true);
    QVERIFY(graph_->Chart3->yAxis->range().lower < 1e-200);
    graph_->Analysis3->SetLogLowerLimit(1e5);
    QCOMPARE(graph_->Chart3->yAxis->range().lower, 1e5);
    graph_->Analysis3->SetLogLowerLimit(std::nullopt);
    QVERIFY(graph_->Chart3->yAxis->range().lower < 1e-200);
    QCOMPARE(ReadLogLowerLimit(" ", "."), std::optional<double>());
    QCOMPARE(ReadLogLowerLimit("1e-20", "."), std::optional<double>(1e-20));
    for (const char* bad : {"0", "-1", "abc", "1e400"}) {
      QVERIFY_THROWS_EXCEPTION(Exception, ReadLogLowerLimit(bad, "."));
    }
  }

  // Every picture format, at the size asked; a failure leaves no file under the name.
  void exportsPictures() {
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    QTemporaryDir folder;
    graph_->PageControl1->setCurrentWidget(graph_->TabSheet2);
    QCustomPlot& chart = *graph_->Chart2;
    graph_->Analysis->PngScale->setCurrentIndex(1);  // 2x
    graph_->SaveCurrentChartImage(folder.filePath("n.png"));
    QImage png(folder.filePath("n.png"));
    QCOMPARE(png.size(), chart.size() * 2);
    graph_->Analysis->Keep->click();  // a legend too
    graph_->SaveCurrentChartImage(folder.filePath("n.svg"));
    QVERIFY(QSvgRenderer(folder.filePath("n.svg")).isValid());
    // The faces drawn, with a generic fallback, and every text at the size it has on screen
    // (12 px: the window's 9 pt at 96 dpi and the axes' 12 px).
    QFile svgFile(folder.filePath("n.svg"));
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(svgFile.readAll());
    QVERIFY(!svg.contains(QStringLiteral("ＭＳ")));
    QVERIFY(svg.contains(QStringLiteral("font-family=\"'IPAPMincho', serif\"")));
    QVERIFY(svg.contains(QStringLiteral("font-family=\"'IPAPGothic', sans-serif\"")));
    static const QRegularExpression kSize(QStringLiteral("font-size=\"([^\"]*)\""));
    for (auto it = kSize.globalMatch(svg); it.hasNext();)
      QCOMPARE(it.next().captured(1), QStringLiteral("12"));
    graph_->SaveCurrentChartImage(folder.filePath("n.pdf"));
    QFile pdf(folder.filePath("n.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    RecordingPresenter boxes;
    for (const QString& bad : {folder.filePath("no/such/folder/n.png"), folder.filePath("n.bmp")}) {
      RunAction([&] { graph_->SaveCurrentChartImage(bad); });
      QVERIFY(!QFile::exists(bad));
    }
    QCOMPARE(boxes.boxes.size(), 2u);
  }

  // 論文用の書式: every chart in one sans-serif face, 10 with superscript exponents, units with
  // superscripts; kept through what the program draws later (対数目盛); the chart's context menu
  // says the same; and back off, the picture is the one before, byte for byte.
  void publicationStyleAndBack() {
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    graph_->PageControl1->setCurrentWidget(graph_->TabSheet2);
    graph_->Analysis->Keep->click();  // an overlay and a legend
    QCustomPlot& chart = *graph_->Chart2;
    ImageSize size;
    size.width = 640;
    size.height = 400;
    const auto svgOf = [&chart, &size] { return ChartImage(chart, QStringLiteral("svg"), size); };
    const QByteArray before = svgOf();
    const QString ownTitle = chart.yAxis->label();
    auto* action = chart.findChild<QAction*>(QStringLiteral("PublicationAction"));
    QVERIFY(action != nullptr && !action->isChecked());
    action->setChecked(true);
    QVERIFY(graph_->Analysis->Publication->isChecked());
    QCOMPARE(StyleOf(*graph_->Chart1), ChartStyle::Publication);  // every chart
    graph_->Analysis->LogScale->setChecked(true);  // a new ticker, drawn after the style was set
    chart.replot();
    QCOMPARE(chart.yAxis->label(), QStringLiteral("n [cm⁻³]"));
    QCOMPARE(chart.xAxis->label(), QStringLiteral("1000/T [K⁻¹]"));
    QCOMPARE(chart.yAxis->tickLabelFont().family(), QStringLiteral("IPAPGothic"));
    QCOMPARE(chart.xAxis->labelFont().family(), QStringLiteral("IPAPGothic"));
    QCOMPARE(chart.legend->font().family(), QStringLiteral("IPAPGothic"));
    // "1e+16" and, on the hole chart, "1e-05": the axis draws them as 10 with the exponent
    // raised ("gb" number format), which it does only for a "+", "-" or digit after the "e".
    graph_->Analysis3->SetLogScale(true);
    graph_->Chart3->replot();
    QVector<QString> labels =
        chart.yAxis->tickVectorLabels() + graph_->Chart3->yAxis->tickVectorLabels();
    QVERIFY(labels.filter(QStringLiteral("e-")).size() >= 2);
    for (const QString& label : labels) {
      QVERIFY2(QRegularExpression(QStringLiteral("^1e[+-]\\d\\d\\d?$")).match(label).hasMatch(),
               qPrintable(label));
    }
    graph_->Analysis3->SetLogScale(false);
    QCOMPARE(chart.yAxis->numberFormat(), QStringLiteral("gbc"));
    const QByteArray styled = svgOf();
    QVERIFY(styled.contains("font-family=\"'IPAPGothic', sans-serif\""));
    QVERIFY(!styled.contains("IPAPMincho"));
    graph_->Analysis->LogScale->setChecked(false);
    graph_->Analysis->Publication->setChecked(false);
    QVERIFY(!action->isChecked());
    QCOMPARE(chart.yAxis->label(), ownTitle);
    QCOMPARE(svgOf(), before);
  }

  // In the publication style a legend that would cover points in every corner stands above the
  // axes; back in the window's style it returns into them, the picture as before.
  void legendStandsAboveTheAxesWhenNoCornerIsFree() {
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    MeasuredData everywhere;  // points over the whole chart, corners included
    for (int i = 0; i < 400; ++i) {
      everywhere.T.push_back(10 + (i * 37 % 400) * 2.4);
      everywhere.density.push_back(std::pow(10.0, 2 + (i * 53 % 400) * 0.035));
    }
    graph_->ShowMeasured(QStringLiteral("everywhere.txt"), everywhere);
    QCustomPlot& chart = *graph_->Chart2;
    graph_->PageControl1->setCurrentWidget(graph_->TabSheet2);
    graph_->Analysis->LogScale->setChecked(true);
    ImageSize size;
    size.width = 640;
    size.height = 400;
    const auto svgOf = [&chart, &size] { return ChartImage(chart, QStringLiteral("svg"), size); };
    const QByteArray before = svgOf();
    QCOMPARE(chart.legend->layout(), chart.axisRect()->insetLayout());
    graph_->Analysis->Publication->setChecked(true);
    chart.replot();
    QApplication::processEvents();
    QCOMPARE(chart.legend->layout(), chart.plotLayout());
    QVERIFY(chart.legend->outerRect().bottom() <= chart.axisRect()->outerRect().top());
    graph_->Analysis->Publication->setChecked(false);
    chart.replot();
    QApplication::processEvents();
    QCOMPARE(chart.legend->layout(), chart.axisRect()->insetLayout());
    QCOMPARE(svgOf(), before);
    graph_->Analysis->LogScale->setChecked(false);
  }

  // 1 列 and 2 列: the chart in its proportions at 85 and 175 mm, 300 dpi recorded.
  void exportsAtAColumnsWidth() {
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    QTemporaryDir folder;
    graph_->PageControl1->setCurrentWidget(graph_->TabSheet1);
    QComboBox& sizes = *graph_->Analysis->PngScale;
    for (const auto& [text, pixels] :
         {std::pair{"1 列 (85 mm)", 1004}, std::pair{"2 列 (175 mm)", 2067}}) {
      sizes.setCurrentIndex(sizes.findText(QString::fromUtf8(text)));
      QVERIFY(sizes.currentIndex() >= 0);
      graph_->SaveCurrentChartImage(folder.filePath("f.png"));
      const QImage png(folder.filePath("f.png"));
      QCOMPARE(png.width(), pixels);
      QCOMPARE(png.height(),
               qRound(pixels * double(graph_->Chart1->height()) / graph_->Chart1->width()));
      QCOMPARE(png.dotsPerMeterX(), 11811);  // 300 dpi
    }
    sizes.setCurrentIndex(0);
  }

  // 画像として保存 through its dialog: a name without an extension takes the chosen type's.
  void exportDialogAddsTheChosenTypesExtension() {
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    QTemporaryDir folder;
    for (const auto& [filter, name, magic] :
         {std::tuple{"PDF (*.pdf)", "chart.pdf", QByteArray("%PDF-")},
          std::tuple{"SVG 画像 (*.svg)", "chart.svg", QByteArray("<?xml")},
          std::tuple{"PNG 画像 (*.png)", "chart.png", QByteArray("\x89PNG")}}) {
      const QString chosen = QString::fromUtf8(filter);
      bool japaneseColumns = false;
      SetFileDialogRunner([&](QFileDialog& dialog) {
        japaneseColumns = qobject_cast<JapaneseFileColumns*>(dialog.proxyModel()) != nullptr;
        dialog.selectNameFilter(chosen);
        dialog.selectFile(folder.filePath("chart"));
        return true;
      });
      RecordingPresenter boxes;
      QTest::mouseClick(graph_->Analysis->SaveImage, Qt::LeftButton);
      SetFileDialogRunner({});
      QVERIFY(japaneseColumns);
      QVERIFY(boxes.boxes.empty());
      QFile file(folder.filePath(name));
      QVERIFY2(file.open(QIODevice::ReadOnly), name);
      QCOMPARE(file.read(magic.size()), magic);
    }
    QVERIFY(!QFile::exists(folder.filePath("chart")));
    QCOMPARE(WithFilterSuffix("a.b/chart", "PNG 画像 (*.png)"), QStringLiteral("a.b/chart.png"));
    QCOMPARE(WithFilterSuffix("chart.PDF", "PNG 画像 (*.png)"), QStringLiteral("chart.PDF"));
  }

  // Closing the graph window hides it; a later press shows it again with the tab last in front.
  void closingHidesAndAPressShowsAgain() {
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    graph_->PageControl1->setCurrentIndex(0);
    QVERIFY(graph_->close());
    QVERIFY(!graph_->isVisible());
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    QVERIFY(graph_->isVisible());
    QCOMPARE(graph_->PageControl1->currentIndex(), 0);
  }

  // Zoom and pan change the visible range only; a double click shows the whole curve again.
  void zoomAndPanLeaveThePoints() {
    QTest::mouseClick(main_->Button1, Qt::LeftButton);
    QTest::mouseClick(main_->Button4, Qt::LeftButton);
    QCustomPlot& chart = *graph_->Chart1;
    const QCPRange full = chart.xAxis->range();
    chart.xAxis->scaleRange(0.5);
    chart.xAxis->moveRange(10);
    chart.replot();
    QVERIFY(chart.xAxis->range().size() < full.size());
    QCOMPARE(Drawn(*graph_->Series1).size(), 100u);
    QTest::mouseDClick(&chart, Qt::LeftButton, {}, chart.rect().center());
    QCOMPARE(chart.xAxis->range().lower, full.lower);
    QCOMPARE(chart.xAxis->range().upper, full.upper);
  }

 private:
  std::unique_ptr<TForm1> main_;
  std::unique_ptr<TForm2> graph_;
};

#include "graph_window_test.moc"

int RunGraphWindowTests(int argc, char** argv) {
  GraphWindowTest test;
  return QTest::qExec(&test, argc, argv);
}
