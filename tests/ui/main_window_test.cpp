#include <qcustomplot.h>

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <array>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "base/exceptions.h"
#include "base/version.h"
#include "carrier/calculation_request.h"
#include "carrier/material_catalog.h"
#include "carrier/model_sweep.h"
#include "carrier/physical_constants.h"
#include "chart_drawing/chart_analysis.h"
#include "chart_drawing/loglog_chart.h"
#include "cli/sweep_command.h"
#include "fit/hall.h"
#include "number_texts/decimal_separator.h"
#include "number_texts/number_format.h"
#include "number_texts/regional_separator.h"
#include "plot/plot_command.h"
#include "recording_presenter.h"
#include "texts/model_texts.h"
#include "texts/table_calculation.h"
#include "ui/app/application.h"
#include "ui/app/window_font.h"
#include "ui/dialogs/fit_dialog.h"
#include "ui/dialogs/guide_dialog.h"
#include "ui/dialogs/measured_columns_dialog.h"
#include "ui/dialogs/model_dialog.h"
#include "ui/dialogs/resistivity_dialog.h"
#include "ui/dialogs/user_materials.h"
#include "ui/graph_window/Unit2.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/file_dialog_columns.h"
#include "ui/main_window/result_file_dialog.h"
#include "ui/main_window/results_table_model.h"

namespace {

using Row = std::array<QString, 4>;

QAction* MenuAction(const QMenuBar& bar, const QString& text) {
  for (QAction* menu : bar.actions()) {
    for (QAction* action : menu->menu()->actions()) {
      if (action->text() == text) return action;
    }
  }
  return nullptr;
}

QMessageBox* VisibleMessageBox() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(window); box != nullptr && box->isVisible()) {
      return box;
    }
  }
  return nullptr;
}

Row GridRow(const TForm1& window, int row) {
  const QAbstractItemModel* model = window.StringGrid1->model();
  Row texts;
  for (int column = 0; column < 4; ++column) {
    texts[static_cast<std::size_t>(column)] =
        row == 0 ? model->headerData(column, Qt::Horizontal).toString()
                 : model->index(row - 1, column).data().toString();
  }
  return texts;
}

std::vector<Row> AllRows(const TForm1& window) {
  std::vector<Row> rows;
  for (int row = 0; row <= 100; ++row) rows.push_back(GridRow(window, row));
  return rows;
}

QString NotAFloat(const QString& text) {
  return QStringLiteral("'%1' は浮動小数点数ではありません.").arg(text);
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<TForm1>();
    window_->UseDecimalSeparator(".");  // whatever the machine's regional setting
  }
  void cleanup() { window_.reset(); }

  void startsWithTheDefaultTextsAndHeadings() {
    QCOMPARE(window_->windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(window_->Memo3->toPlainText(), QStringLiteral("39"));
    QCOMPARE(window_->Memo4->toPlainText(), QStringLiteral("1e16"));
    QCOMPARE(window_->Memo5->toPlainText(), QStringLiteral("45"));
    QCOMPARE(window_->Memo6->toPlainText(), QStringLiteral("1e10"));
    QCOMPARE(GridRow(*window_, 0), (Row{"T[K]", "EF(T)[eV]", "n(T)", "p(T)"}));
    for (int row = 1; row <= 100; ++row) QCOMPARE(GridRow(*window_, row), Row{});
    QCOMPARE(window_->StringGrid1->model()->rowCount(), 100);
    QCOMPARE(window_->StringGrid1->model()->columnCount(), 4);
  }

  void controlsStandWhereTheDescriptionPutsThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Panel7") << "Panel7" << QRect(224, 424, 265, 49) << "";
    QTest::newRow("Panel6") << "Panel6" << QRect(8, 16, 129, 457) << "";
    QTest::newRow("Panel5") << "Panel5" << QRect(16, 312, 113, 153) << "";
    QTest::newRow("Button1") << "Button1" << QRect(24, 320, 97, 41) << "計算開始";
    QTest::newRow("Memo3") << "Memo3" << QRect(24, 56, 97, 25) << "";
    QTest::newRow("Memo4") << "Memo4" << QRect(24, 128, 97, 25) << "";
    QTest::newRow("Memo5") << "Memo5" << QRect(24, 200, 97, 25) << "";
    QTest::newRow("Memo6") << "Memo6" << QRect(24, 272, 97, 25) << "";
    QTest::newRow("Panel1") << "Panel1" << QRect(16, 24, 113, 25) << "ΔED1[meV]";
    QTest::newRow("Panel2") << "Panel2" << QRect(16, 96, 113, 25) << "ND1[cm-3]";
    QTest::newRow("Panel3") << "Panel3" << QRect(16, 168, 113, 25) << "ΔEA1[meV]";
    QTest::newRow("Panel4") << "Panel4" << QRect(16, 240, 113, 25) << "NA1[cm-3]";
    QTest::newRow("StringGrid1") << "StringGrid1" << QRect(144, 16, 345, 401) << "";
    QTest::newRow("Button2") << "Button2" << QRect(24, 368, 97, 41) << "保存";
    QTest::newRow("Button3") << "Button3" << QRect(24, 416, 97, 41) << "開く";
    QTest::newRow("Button4") << "Button4" << QRect(232, 432, 249, 33) << "グラフを表示";
  }

  void controlsStandWhereTheDescriptionPutsThem() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    const auto* control = window_->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    // Below the menu bar, the window is the description's.
    QCOMPARE(control->geometry().translated(0, -window_->ClientTop()), geometry);
    QVERIFY(window_->rect().contains(control->geometry()));  // the default size shows it all
    if (!caption.isEmpty()) QCOMPARE(control->property("text").toString(), caption);
  }

  // The three frames were created first, so they lie beneath everything else.
  void framePanelsLieBeneathTheOtherControls() {
    window_->show();
    const auto at = [this](int x, int y) { return window_->childAt(x, y + window_->ClientTop()); };
    QCOMPARE(at(40, 330), window_->Button1);
    QCOMPARE(at(300, 440), window_->Button4);
    QCOMPARE(at(30, 60)->parentWidget(), window_->Memo3);  // the box's viewport
    QCOMPARE(at(12, 300), window_->Panel6);
  }

  void tabOrderSkipsThePanels() {
    window_->show();
    QApplication::setActiveWindow(window_.get());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    window_->Button1->setFocus();
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int step = 0; step < 8; ++step) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, (QStringList{"Button1", "Memo3", "Memo4", "Memo5", "Memo6", "StringGrid1",
                                 "Button2", "Button3", "Button4"}));
  }

  // A change of the regional setting is announced to the window, which reads the separator
  // again.
  void readsTheSeparatorAgainWhenTheSettingChanges() {
    window_->UseDecimalSeparator("#");
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(window_.get(), &change);
    QCOMPARE(std::string(window_->DecimalSeparator()),
             UsableDecimalSeparator(RegionalDecimalSeparator()));
  }

  void menuBarStandsAboveTheDescribedWindow() {
    QVERIFY(window_->ClientTop() > 0);
    QCOMPARE(window_->MainMenu->geometry(), QRect(0, 0, 497, window_->ClientTop()));
    // The model line runs below the described window.
    QCOMPARE(window_->ModelLine->geometry().top(), 481 + window_->ClientTop());
    QCOMPARE(window_->size(), QSize(497, 481 + window_->ClientTop() + 20));
  }

  // ヘルプ → バージョン情報 names the version and the licence.
  void aboutBoxShowsTheVersionAndLicence() {
    QString shown;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      shown = box->text();
      box->accept();
    });
    QAction* about = MenuAction(*window_->MainMenu, QStringLiteral("バージョン情報(&A)..."));
    QVERIFY(about != nullptr);
    about->trigger();
    QVERIFY(shown.contains(QString::fromLatin1(kCarrierVersion)));
    QVERIFY(shown.contains(QStringLiteral("MIT")));
  }

  // The dialog's default settings are the fixed model itself; what differs is handed on.
  void modelDialogGivesOnlyWhatDiffers() {
    ModelDialog dialog;
    QVERIFY(!dialog.Texts().Given());
    dialog.Material->setCurrentIndex(
        dialog.Material->findData(QStringLiteral("Si-constant-masses")));
    dialog.StatisticsChoice->setCurrentIndex(1);
    dialog.DonorDegeneracy->setText("2");
    dialog.TemperatureStep->setText("5");
    dialog.AddSpecies(false, "60", "1e15", "4");
    const ModelTexts texts = dialog.Texts();
    QCOMPARE(texts.material.value(), std::string("Si-constant-masses"));
    QCOMPARE(texts.statistics.value(), std::string("fermi-dirac"));
    QCOMPARE(texts.gD.value(), std::string("2"));
    QVERIFY(!texts.gA);
    QCOMPARE(texts.firstTemperature.value(), std::string("10"));
    QCOMPARE(texts.temperatureStep.value(), std::string("5"));
    QCOMPARE(texts.acceptors, std::vector<std::string>{"60:1e15:4"});
    ModelDialog again;
    again.SetTexts(texts);
    QCOMPARE(again.Texts().acceptors, texts.acceptors);
    QCOMPARE(again.Texts().material, texts.material);
  }

  // An alloy's composition field opens with the alloy and names its range, with the window's
  // separator; a plain material closes it.
  void modelDialogNamesAnAlloysRange() {
    ModelDialog dialog;
    dialog.UseDecimalSeparator(",");
    ModelTexts texts;
    texts.material = "SiGe";
    texts.composition = "0,2";
    dialog.SetTexts(texts);
    QVERIFY(dialog.Composition->isEnabled());
    QCOMPARE(dialog.Composition->toolTip(), QStringLiteral("合金の組成 x (0 から 0,85)"));
    QCOMPARE(dialog.Texts().composition.value(), std::string("0,2"));
    dialog.SelectMaterial(QStringLiteral("InGaAs"));
    QCOMPARE(dialog.Composition->toolTip(), QStringLiteral("合金の組成 x (0 から 1)"));
    dialog.SelectMaterial(QStringLiteral("Ge"));
    QVERIFY(!dialog.Composition->isEnabled());
  }

  // モデル設定 fits a small or scaled screen: every field scrolls above OK and キャンセル, and the
  // dialog can be made far smaller than its 720 px.
  void modelDialogFitsASmallScreen() {
    ModelDialog dialog;
    QVERIFY(dialog.Contents->widget()->isAncestorOf(dialog.Species));
    QVERIFY(dialog.Contents->widget()->isAncestorOf(dialog.CustomMaterial));
    QVERIFY(!dialog.Contents->isAncestorOf(dialog.findChild<QDialogButtonBox*>()));
    QVERIFY2(dialog.minimumSizeHint().height() < 300,
             qPrintable(QString::number(dialog.minimumSizeHint().height())));
    QVERIFY(dialog.height() <= 720);
  }

  // A material of the user's: typed under ユーザー定義, kept by name between dialogs (and runs),
  // listed with the built-in ones, shown as itself for the same figures, and removable.
  void modelDialogKeepsTheUsersMaterials() {
    RecordingPresenter boxes;
    ModelDialog dialog;
    dialog.SelectMaterial(QStringLiteral("custom"));
    QVERIFY(dialog.CustomMaterial->isEnabled());
    dialog.CustomMaterial->Name->setText(QStringLiteral("歪み Si"));
    dialog.CustomMaterial->Eg0->setText(QStringLiteral("1.1695"));
    // Each kind of density of states keeps its own figures: masses never pass for Nc and Nv.
    dialog.CustomMaterial->ElectronStates->setText(QStringLiteral("1.09"));
    dialog.CustomMaterial->StatesKind->setCurrentIndex(1);
    QCOMPARE(dialog.CustomMaterial->ElectronStates->text(), QStringLiteral("2.8e19"));
    QCOMPARE(dialog.CustomMaterial->HoleStates->text(), QStringLiteral("1.04e19"));
    dialog.CustomMaterial->ElectronStates->setText(QStringLiteral("3e19"));
    dialog.CustomMaterial->StatesKind->setCurrentIndex(0);
    QCOMPARE(dialog.CustomMaterial->ElectronStates->text(), QStringLiteral("1.09"));
    dialog.CustomMaterial->StatesKind->setCurrentIndex(1);
    QCOMPARE(dialog.CustomMaterial->ElectronStates->text(), QStringLiteral("3e19"));
    dialog.CustomMaterial->ElectronStates->setText(QStringLiteral("2.8e19"));
    dialog.CustomMaterial->HoleStates->setText(QStringLiteral("1.04e19"));
    dialog.CustomMaterial->Save->click();
    QVERIFY(boxes.boxes.empty());
    QCOMPARE(dialog.Material->currentData().toString(), QStringLiteral("user:歪み Si"));
    const ModelTexts texts = dialog.Texts();
    QCOMPARE(texts.material.value(), std::string("custom"));
    QCOMPARE(texts.materialName.value(), std::string("歪み Si"));
    QCOMPARE(texts.Nc300.value(), std::string("2.8e19"));
    QVERIFY(!texts.me);
    QVERIFY(ReadCarrierModel(StartUpInputTexts(), texts, ".").material.Nv300 == 1.04e19);
    // carrier-sweep and carrier --plot find it by name in the user's materials folder, and the
    // dialog lists it once, as the user's.
    const MaterialCatalog catalog = LoadMaterialCatalog({});
    const Material* saved = FindMaterial(catalog, "歪み Si");
    QVERIFY(saved != nullptr);
    QCOMPARE(saved->file, WindowMaterialsFile());
    QCOMPARE(saved->Nc300, 2.8e19);
    QCOMPARE(saved->Eg0, 1.1695);
    QCOMPARE(dialog.Material->findData(QStringLiteral("歪み Si")), -1);

    ModelDialog later;
    QVERIFY(later.Material->findText(QStringLiteral("歪み Si (ユーザー定義)")) > 0);
    later.SetTexts(texts);
    QCOMPARE(later.Material->currentData().toString(), QStringLiteral("user:歪み Si"));
    QCOMPARE(later.Texts().Eg0, texts.Eg0);
    // Other figures under the same name are ユーザー定義, not the kept material.
    ModelTexts changed = texts;
    changed.Eg0 = std::optional<std::string>(std::in_place, "1.2");
    later.SetTexts(changed);
    QCOMPARE(later.Material->currentData().toString(), QStringLiteral("custom"));
    later.SelectMaterial(QStringLiteral("user:歪み Si"));
    QCOMPARE(later.CustomMaterial->Eg0->text(), QStringLiteral("1.1695"));
    later.CustomMaterial->Remove->click();
    QCOMPARE(ModelDialog().Material->findText(QStringLiteral("歪み Si (ユーザー定義)")), -1);
    const MaterialCatalog afterRemoval = LoadMaterialCatalog({});
    QVERIFY(FindMaterial(afterRemoval, "歪み Si") == nullptr);

    // A figure no material has is refused at 保存, named and marked; nothing is kept.
    dialog.SelectMaterial(QStringLiteral("custom"));
    dialog.CustomMaterial->Name->setText(QStringLiteral("bad"));
    dialog.CustomMaterial->Eg0->setText(QStringLiteral("-1"));
    dialog.CustomMaterial->Save->click();
    QCOMPARE(boxes.boxes.size(), 1u);
    QVERIFY2(boxes.boxes[0].text.contains(QStringLiteral("Eg0")), qPrintable(boxes.boxes[0].text));
    QVERIFY(dialog.CustomMaterial->Eg0->property("invalid").toBool());
    QCOMPARE(ModelDialog().Material->findText(QStringLiteral("bad (ユーザー定義)")), -1);

    // A gap that closes is reported with the figures entered: alpha 0.01 and beta 0 close
    // Eg0 = 1.17 eV near 117 K, not at 340 K as beta's default would.
    dialog.CustomMaterial->Eg0->setText(QStringLiteral("1.17"));
    dialog.CustomMaterial->Alpha->setText(QStringLiteral("0.01"));
    dialog.CustomMaterial->Beta->setText(QStringLiteral("0"));
    dialog.CustomMaterial->Save->click();
    QCOMPARE(boxes.boxes.size(), 2u);
    QVERIFY2(boxes.boxes[1].text.contains(QStringLiteral("120 K")),
             qPrintable(boxes.boxes[1].text));
    // Each figure is read by itself, and the figure at fault is the one marked: a typed Nc of 0 is
    // Nc300's, never the masses'.
    dialog.CustomMaterial->Beta->setText(QStringLiteral("636"));
    dialog.CustomMaterial->Alpha->setText(QStringLiteral("4.73e-4"));
    dialog.CustomMaterial->StatesKind->setCurrentIndex(1);
    dialog.CustomMaterial->ElectronStates->setText(QStringLiteral("0"));
    dialog.CustomMaterial->Save->click();
    QCOMPARE(boxes.boxes.size(), 3u);
    QVERIFY2(boxes.boxes[2].text.contains(QStringLiteral("Nc300")),
             qPrintable(boxes.boxes[2].text));
    QVERIFY(dialog.CustomMaterial->ElectronStates->property("invalid").toBool());
    dialog.CustomMaterial->ElectronStates->setText(QStringLiteral("2.8e19"));
    dialog.CustomMaterial->Beta->setText(QStringLiteral("636x"));
    dialog.CustomMaterial->Save->click();
    QCOMPARE(boxes.boxes.size(), 4u);
    QVERIFY2(boxes.boxes[3].text.contains(QStringLiteral("beta: ")) &&
                 boxes.boxes[3].text.contains(QStringLiteral("636x")),
             qPrintable(boxes.boxes[3].text));
    QVERIFY(dialog.CustomMaterial->Beta->property("invalid").toBool());
  }

  // The grid kinds, the ionization and the constants reach the calculation.
  void modelDialogGridKindsIonizationAndConstants() {
    ModelDialog dialog;
    dialog.Material->setCurrentIndex(
        dialog.Material->findData(QStringLiteral("Si-constant-masses")));
    dialog.GridKind->setCurrentIndex(dialog.GridKind->findData(QStringLiteral("inverse")));
    QVERIFY(!dialog.TemperatureStep->isEnabled());
    dialog.FirstTemperature->setText(QStringLiteral("20"));
    dialog.LastTemperature->setText(QStringLiteral("800"));
    dialog.IonizationChoice->setCurrentIndex(1);
    dialog.ConstantsChoice->setCurrentIndex(
        dialog.ConstantsChoice->findData(QStringLiteral("fixed")));
    const ModelTexts texts = dialog.Texts();
    const CarrierModel model = ReadCarrierModel(StartUpInputTexts(), texts, ".");
    QCOMPARE(int(model.grid.kind), int(GridKind::Inverse));
    QCOMPARE(GridTemperatures(model.grid).size(), size_t(100));
    QCOMPARE(GridTemperatures(model.grid).back(), 800.0);
    QCOMPARE(int(model.ionization), int(Ionization::Complete));
    QCOMPARE(int(model.constants), int(ConstantSet::Fixed));
    ModelDialog again;
    again.SetTexts(texts);
    QCOMPARE(again.Texts().gridKind, texts.gridKind);
    QCOMPARE(again.Texts().lastTemperature, texts.lastTemperature);
    QCOMPARE(again.Texts().ionization, texts.ionization);
    QCOMPARE(again.Texts().constants, texts.constants);
    // A last temperature below the first is named at OK.
    RecordingPresenter boxes;
    again.LastTemperature->setText(QStringLiteral("5"));
    again.setResult(QDialog::Rejected);
    again.accept();
    QCOMPARE(again.result(), int(QDialog::Rejected));
    QCOMPARE(boxes.boxes.size(), 1u);
    QVERIFY2(boxes.boxes[0].text.contains(QStringLiteral("最後の温度")),
             qPrintable(boxes.boxes[0].text));
  }

  // 測定データを開く shows the data as markers on the electron chart; フィッティング fits the
  // model of the inputs and モデル設定 to them, and 入力に反映 puts the fitted values in the
  // input boxes, so that 計算開始 shows the fitted model.
  void measuredDataAreFittedAndApplied() {
    RecordingPresenter boxes;
    QTemporaryDir folder;
    CarrierModel truth;
    truth.material = *FindMaterial("Si-constant-masses");
    truth.constants = ConstantSet::Codata;
    truth.donors = {{45, 1e16, 2}};
    truth.acceptors = {{45, 1e14, 4}};
    truth.grid = SpacedGrid(GridKind::Inverse, 30, 400, 25);
    QFile file(folder.filePath(QStringLiteral("hall.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("# sample 7\nT_K\tn_cm3\n");
    RunGeneralModelSweep(truth, [&file](const ModelRow& row) {
      file.write(QStringLiteral("%1\t%2\n").arg(row.T, 0, 'g', 17).arg(row.n, 0, 'g', 17).toUtf8());
    });
    file.close();

    TForm2 graph;
    window_->SetGraphWindow(&graph);
    window_->ShowFitDialog();  // nothing to fit yet: a notice
    QCOMPARE(boxes.boxes.size(), 1u);
    QVERIFY(window_->FitDialog1 == nullptr);
    window_->OpenMeasuredData(file.fileName().toStdString());
    QVERIFY(graph.Analysis2->HasMeasured());
    QVERIFY(!graph.Analysis3->HasMeasured());

    ModelTexts texts;
    texts.material = std::string("Si-constant-masses");
    texts.gD = std::string("2");
    texts.gA = std::string("4");
    window_->SetModelSettings(texts);
    window_->Memo3->setPlainText(QStringLiteral("55"));
    window_->Memo4->setPlainText(QStringLiteral("3e16"));
    window_->Memo6->setPlainText(QStringLiteral("3e14"));
    window_->ShowFitDialog();
    FitDialog* dialog = window_->FitDialog1;
    QVERIFY(dialog != nullptr);
    QVERIFY(!dialog->ApplyButton->isEnabled());
    QSignalSpy finished(dialog, &FitDialog::FitFinished);
    QVERIFY(dialog->RunFit());
    QVERIFY(!dialog->RunButton->isEnabled());  // one fit at a time
    QVERIFY(!dialog->RunFit());
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QVERIFY(dialog->RunButton->isEnabled());
    // The three parameters, then ND1-NA1 and NA1/ND1 from the covariance.
    QCOMPARE(dialog->Result->rowCount(), 5);
    QCOMPARE(dialog->Result->item(0, 0)->text(), QStringLiteral("dED1"));
    QCOMPARE(dialog->Result->item(3, 0)->text(), QStringLiteral("ND1-NA1"));
    QCOMPARE(dialog->Result->item(4, 0)->text(), QStringLiteral("NA1/ND1"));
    QVERIFY(dialog->Summary->text().contains(QStringLiteral("自由度 22")));
    QCOMPARE(dialog->Residuals->graph(0)->dataCount(), 25);
    // The first and the last residual stand inside the axis, with room for their markers.
    bool found = false;
    const QCPRange keys = dialog->Residuals->graph(0)->getKeyRange(found);
    const QCPRange axis = dialog->Residuals->xAxis->range();
    QVERIFY(found && axis.lower < keys.lower - 0.02 * keys.size() &&
            axis.upper > keys.upper + 0.02 * keys.size());
    // A reason too long for its cell can be read whole in its tooltip.
    for (int row = 0; row < dialog->Result->rowCount(); ++row) {
      const QTableWidgetItem* reason = dialog->Result->item(row, 4);
      if (reason != nullptr) QCOMPARE(reason->toolTip(), reason->text());
    }
    std::optional<CarrierModel> applied;
    connect(dialog, &FitDialog::Apply, this, [&applied](const CarrierModel& m) { applied = m; });
    dialog->ApplyButton->click();
    QVERIFY(applied.has_value());
    QVERIFY(std::abs(window_->Memo3->toPlainText().toDouble() - 45) < 1e-4);
    QVERIFY(std::abs(window_->Memo4->toPlainText().toDouble() / 1e16 - 1) < 1e-6);
    QTest::mouseClick(window_->Button1, Qt::LeftButton);
    QCOMPARE(boxes.boxes.size(), 1u);  // only the notice before
    // The boxes show six digits, but 計算開始 computes the fitted model itself, every digit.
    const CalculationResult fitted = RunCalculation(CalculationRequestOf(*applied), {});
    QCOMPARE(fitted.rows.size(), std::size_t{100});
    for (std::size_t r = 0; r < fitted.rows.size(); ++r) {
      const int row = static_cast<int>(r) + 1;
      QVERIFY(window_->Results().GetCellNumber(1, row) == fitted.rows[r].EF);
      QVERIFY(window_->Results().GetCellNumber(2, row) == fitted.rows[r].n);
    }
    // Until a box is edited: then its text counts again.
    QVERIFY(window_->HoldsAppliedModel());
    window_->Memo3->setPlainText(QStringLiteral("45"));
    QVERIFY(!window_->HoldsAppliedModel());
    dialog->close();
    // A file that cannot be read is an error, and the former data stay.
    QVERIFY_THROWS_EXCEPTION(
        EInOutError,
        window_->OpenMeasuredData(folder.filePath(QStringLiteral("hall.txt")).toStdString() + "x"));
    QVERIFY(window_->HasMeasuredData());
    window_->SetGraphWindow(nullptr);
  }

  // A Hall file without a heading: the window asks what its columns hold (°C and m³/C here),
  // draws it on the ホール係数 tab, and フィッティング fits NA1, ND1 and the mobility ratio b
  // through the sign reversal and draws the fitted curve over the data.
  void hallDataAreReadChartedAndFitted() {
    RecordingPresenter boxes;
    QTemporaryDir folder;
    CarrierModel truth;
    truth.material = *FindMaterial("Ge");
    truth.constants = DefaultConstantsOf(truth.material);
    truth.statistics = Statistics::FermiDirac;
    truth.donors = {{12, 2e14, 2}};
    truth.acceptors = {{11, 1e15, 4}};
    truth.grid = SpacedGrid(GridKind::Inverse, 20, 500, 30);
    const double charge = ConstantsOf(truth.constants).elementaryCharge;
    QFile file(folder.filePath(QStringLiteral("ge.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("# p-Ge, no heading\n");
    RunGeneralModelSweep(truth, [&](const ModelRow& row) {
      const double hall = HallCoefficient(row.n, row.p, 2.1, 1, charge) * 1e-6;  // m^3/C
      file.write(
          QStringLiteral("%1 %2\n").arg(row.T - 273.15, 0, 'g', 17).arg(hall, 0, 'g', 17).toUtf8());
    });
    file.close();

    TForm2 graph;
    window_->SetGraphWindow(&graph);
    bool asked = false;
    QTimer::singleShot(0, [&asked] {
      auto* dialog = qobject_cast<MeasuredColumnsDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      asked = true;
      dialog->Temperature->setCurrentIndex(dialog->Temperature->findData(QStringLiteral("T_C")));
      dialog->Value->setCurrentIndex(dialog->Value->findData(QStringLiteral("RH_m3C")));
      QVERIFY(!dialog->NeedsSample());
      dialog->accept();
    });
    window_->OpenMeasuredData(file.fileName().toStdString());
    QVERIFY(asked);
    QVERIFY(graph.TabSheet7 != nullptr);
    QCOMPARE(graph.PageControl1->currentWidget(), graph.TabSheet7);
    QCOMPARE(graph.ChartInFront(), graph.Chart7);
    int measuredPoints = 0;
    for (int g = 0; g < graph.Chart7->graphCount(); ++g) {
      if (graph.Chart7->graph(g)->scatterStyle().shape() != QCPScatterStyle::ssNone) {
        measuredPoints += graph.Chart7->graph(g)->dataCount();
      }
    }
    QCOMPARE(measuredPoints, 30);

    ModelTexts texts;
    texts.material = std::string("Ge");
    texts.statistics = std::string("fermi-dirac");
    texts.gD = std::string("2");
    texts.gA = std::string("4");
    window_->SetModelSettings(texts);
    window_->Memo3->setPlainText(QStringLiteral("12"));
    window_->Memo4->setPlainText(QStringLiteral("5e13"));
    window_->Memo5->setPlainText(QStringLiteral("11"));
    window_->Memo6->setPlainText(QStringLiteral("3e15"));
    window_->ShowFitDialog();
    FitDialog* dialog = window_->FitDialog1;
    QVERIFY(dialog != nullptr);
    QVERIFY(!dialog->EstimateButton->isEnabled());
    QStringList checked;
    for (QCheckBox* box : dialog->Parameters) {
      if (box->isChecked()) checked << box->objectName();
    }
    QCOMPARE(checked, (QStringList{"ND1", "NA1", "b"}));
    dialog->SettingField("mobility-ratio")->setText(QStringLiteral("1.5"));
    QVERIFY(dialog->findChild<QCheckBox*>(QStringLiteral("b"))->text().contains("1.5"));
    QSignalSpy finished(dialog, &FitDialog::FitFinished);
    QVERIFY(dialog->RunFit());
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QCOMPARE(dialog->Result->item(2, 0)->text(), QStringLiteral("b"));
    QVERIFY(std::abs(dialog->Result->item(2, 1)->text().toDouble() - 2.1) < 1e-3);
    QVERIFY(dialog->Residuals->yAxis->label().contains(QStringLiteral("σ")));
    QVERIFY(!dialog->EstimateButton->isEnabled());  // nor after the fit
    int modelPoints = 0;
    for (int g = 0; g < graph.Chart7->graphCount(); ++g) {
      if (graph.Chart7->graph(g)->scatterStyle().shape() == QCPScatterStyle::ssNone) {
        modelPoints += graph.Chart7->graph(g)->dataCount();
      }
    }
    QVERIFY(modelPoints >= 400);  // the fitted curve, split where it changes sign
    dialog->close();
    QCOMPARE(boxes.boxes.size(), 0u);
    window_->SetGraphWindow(nullptr);
  }

  // The columns a heading does not name: the heading read by is the one chosen; a Hall voltage
  // asks for the sample, whose figures read with their units, and a figure that does not read is
  // refused naming its box.
  void measuredColumnsDialogNamesTheColumnsAndTheSample() {
    MeasuredColumnsDialog dialog(3, true, {}, ".");
    dialog.Temperature->setCurrentIndex(dialog.Temperature->findData(QStringLiteral("T_C")));
    dialog.Value->setCurrentIndex(dialog.Value->findData(QStringLiteral("n_m3")));
    QVERIFY(!dialog.NeedsSample());
    QCOMPARE(dialog.Heading(), std::string("T_C n_m3 sigma_rel"));
    dialog.Value->setCurrentIndex(dialog.Value->findData(QStringLiteral("VH_mV")));
    QVERIFY(dialog.NeedsSample());
    dialog.Current->setText(QStringLiteral("2 mA"));
    dialog.Field->setText(QStringLiteral("500mT"));
    dialog.Thickness->setText(QStringLiteral("0.5mm"));
    const HallGeometry sample = dialog.Geometry();
    QVERIFY(std::abs(sample.current / 2e-3 - 1) < 1e-12);
    QVERIFY(std::abs(sample.field / 0.5 - 1) < 1e-12);
    QVERIFY(std::abs(sample.thickness / 5e-4 - 1) < 1e-12);
    dialog.Thickness->setText(QStringLiteral("5 furlongs"));
    try {
      dialog.Geometry();
      QFAIL("a thickness in furlongs");
    } catch (const EInvalidModel& error) {
      QVERIFY2(QString::fromStdString(error.what()).contains(QStringLiteral("厚さ d")),
               error.what());
    }
  }

  // A file whose heading names a bar's voltage or van der Pauw's resistances asks for the sample
  // they need, and only for that: the lab's file of Hall voltages and van der Pauw's resistances
  // reads with I, B and d, and fits jointly.
  void measuredColumnsDialogAsksWhatTheSampleNeeds() {
    MeasuredColumnsDialog bar(4, false, SampleFiguresOf({"T_K", "RH_cm3C", "Vsample_V"}), ".");
    bar.show();
    QVERIFY(bar.NeedsSample());
    QVERIFY(bar.Length->isVisible() && bar.Width->isVisible() && !bar.Field->isVisible());
    bar.Current->setText(QStringLiteral("1mA"));
    bar.Length->setText(QStringLiteral("4 mm"));
    const HallGeometry sample = bar.Geometry();
    QVERIFY(std::abs(sample.length / 4e-3 - 1) < 1e-12);
    QCOMPARE(sample.field, 0.0);
    MeasuredColumnsDialog vdp(5, false, SampleFiguresOf({"T_K", "VH_mV", "Rvdp1_ohm", "Rvdp2_ohm"}),
                              ".");
    vdp.show();
    QVERIFY(vdp.Field->isVisible() && !vdp.Length->isVisible());
    MeasuredData data = ParseMeasuredData(
        ReadMeasuredText(std::string(CARRIER_SOURCE_DIR) + "/data/examples/ge_hall_lab.txt"),
        "ge_hall_lab.txt", ".", [&] {
          vdp.Thickness->setText(QStringLiteral("0.5mm"));
          static HallGeometry geometry;
          geometry = vdp.Geometry();
          return &geometry;
        }());
    QVERIFY(data.Joint());
  }

  // シリコンの抵抗率と濃度: both ways with the window's separator; a value outside the range says
  // so and leaves the other field as it was.
  void resistivityDialogConvertsBothWays() {
    ResistivityDialog dialog(",");
    dialog.Resistivity->setText(QStringLiteral("13,306"));
    dialog.ToDensity();
    QCOMPARE(dialog.Density->text(), QStringLiteral("1,005e+15"));  // not the exact inverse
    dialog.Dopant->setCurrentIndex(dialog.Dopant->findData(QStringLiteral("phosphorus")));
    dialog.Density->setText(QStringLiteral("1e15"));
    dialog.ToResistivity();
    QCOMPARE(dialog.Resistivity->text(), QStringLiteral("4,482"));
    dialog.Resistivity->setText(QStringLiteral("5e4"));
    dialog.ToDensity();
    QCOMPARE(dialog.Density->text(), QStringLiteral("1e15"));
    QVERIFY2(dialog.Note->text().contains(QStringLiteral("phosphorus")),
             qPrintable(dialog.Note->text()));
  }

  static FitRequest LongFit() {
    FitRequest request;
    request.model.material = *FindMaterial("Si-constant-masses");
    request.model.constants = ConstantSet::Codata;
    request.model.statistics = Statistics::FermiDirac;
    request.model.donors = {{55, 3e16, 2}};
    request.model.acceptors = {{45, 3e14, 4}};
    for (int i = 0; i < 40000; ++i) {  // long enough to take seconds
      request.data.T.push_back(30 + i * 0.01);
      request.data.density.push_back(1e15 * (1 + 1e-6 * i));
    }
    return request;
  }

  // The lab's file of Hall voltages and van der Pauw's resistances in the fit dialog: the
  // mobilities' parameters in place of b, and after the fit the residuals of R_H and of ln σ.
  void jointFitShowsBothResiduals() {
    RecordingPresenter boxes;
    HallGeometry sample;
    sample.current = 1e-3;
    sample.field = 0.5;
    sample.thickness = 5e-4;
    FitRequest request;
    request.data = ParseMeasuredData(
        ReadMeasuredText(std::string(CARRIER_SOURCE_DIR) + "/data/examples/ge_hall_lab.txt"),
        "ge_hall_lab.txt", ".", &sample);
    request.model.material = *FindMaterial("Ge");
    request.model.constants = DefaultConstantsOf(request.model.material);
    request.model.statistics = Statistics::FermiDirac;
    request.model.donors = {{12, 5e13, 2}};
    request.model.acceptors = {{11, 3e15, 4}};
    FitDialog dialog(request, QStringLiteral("ge_hall_lab.txt"), ".");
    QStringList names;
    for (const QCheckBox* box : dialog.Parameters) names.append(box->objectName());
    QVERIFY2(names.contains(QStringLiteral("mu_n300")) && !names.contains(QStringLiteral("b")),
             qPrintable(names.join(QLatin1Char(','))));
    QCOMPARE(dialog.Residuals->graphCount(), 2);
    QSignalSpy finished(&dialog, &FitDialog::FitFinished);
    QVERIFY(dialog.RunFit());
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QCOMPARE(dialog.Residuals->graph(1)->data()->size(), 50);
    QVERIFY(boxes.boxes.empty());
    // The graph window's ホール移動度 tab: the measured mu_H, then the fit's model and power laws.
    TForm2 graph;
    graph.ShowMeasured(QStringLiteral("ge_hall_lab.txt"), request.data);
    QVERIFY(graph.TabSheet8 != nullptr);
    QCOMPARE(graph.Chart8->graphCount(), 1);
    QCOMPARE(graph.Chart8->graph(0)->dataCount(), 50);
    TransportCurves curves;
    curves.T = {100, 200};
    curves.values = {2e4, 5e3};
    curves.modelT = curves.T;
    curves.modelValues = curves.values;
    curves.fitted = true;
    curves.muN300 = 3900;
    curves.kN = 1.66;
    curves.muP300 = 1900;
    curves.kP = 2.33;
    graph.ShowHallMobility(curves);
    QCOMPARE(graph.Chart8->graphCount(), 4);
    QVERIFY(graph.Chart8->graph(2)->name().contains(QStringLiteral("(T/300 K)^-1.66")));
  }

  // ファイル → 欠陥の系を開く: py-sc-fermi's NaCl solved at its temperature, its formation-energy
  // diagram on the graph window's 欠陥 tab; a file that cannot be read changes nothing there.
  void defectSystemOpensIntoItsTab() {
    TForm2 graph;
    window_->SetGraphWindow(&graph);
    window_->OpenDefects(std::string(CARRIER_SOURCE_DIR) + "/tests/defects/data/nacl.yaml");
    QVERIFY(graph.TabSheet9 != nullptr);
    QCOMPARE(graph.PageControl1->currentWidget(), graph.TabSheet9);
    QCOMPARE(graph.ChartInFront(), graph.Chart9);
    QStringList names;
    for (int g = 0; g < graph.Chart9->graphCount(); ++g)
      names.append(graph.Chart9->graph(g)->name());
    QVERIFY2(names.contains(QStringLiteral("v_Na")) && names.contains(QStringLiteral("v_Cl")),
             qPrintable(names.join(QLatin1Char(','))));
    QCustomPlot* shown = graph.Chart9;
    QVERIFY_THROWS_EXCEPTION(Exception, window_->OpenDefects("/nonexistent/defects.yaml"));
    QCOMPARE(graph.Chart9, shown);
    // Opened again, the diagram is drawn anew, not stacked on the former one.
    window_->OpenDefects(std::string(CARRIER_SOURCE_DIR) + "/tests/defects/data/nacl.yaml");
    QCOMPARE(graph.Chart9->graphCount(), static_cast<int>(names.size()));
    window_->SetGraphWindow(nullptr);
  }

  // A fit that takes longer than half a second shows a progress box whose 中止 stops it: the
  // dialog says so and offers nothing to apply.
  void aLongFitCanBeStopped() {
    RecordingPresenter boxes;
    FitDialog dialog(LongFit(), QStringLiteral("long.txt"), ".");
    bool progressShown = false;
    QTimer::singleShot(900, &dialog, [&progressShown, &dialog] {
      auto* progress = dialog.findChild<QProgressDialog*>();
      if (progress != nullptr && progress->isVisible()) {
        progressShown = true;
        progress->findChild<QPushButton*>()->click();  // 中止
      }
    });
    QSignalSpy finished(&dialog, &FitDialog::FitFinished);
    QVERIFY(dialog.RunFit());
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QVERIFY(progressShown);
    QCOMPARE(boxes.boxes.size(), 1u);
    QCOMPARE(boxes.boxes[0].text, QStringLiteral("当てはめを中止しました."));  // as error boxes end
    QVERIFY(!dialog.ApplyButton->isEnabled());
  }

  // ヘルプ → 使い方と例題: a guide, and worked examples that open into the window: the inputs
  // and settings calculated, and for the Hall example its data with the fit dialog on them.
  void guideOpensTheWorkedExamples() {
    RecordingPresenter boxes;
    QAction* guide = MenuAction(*window_->MainMenu, QStringLiteral("使い方と例題(&G)..."));
    QVERIFY(guide != nullptr);
    const auto open = [this, guide](int row) {
      guide->trigger();
      auto* dialog = window_->findChild<GuideDialog*>();
      QVERIFY(dialog != nullptr && dialog->isVisible());
      QVERIFY(dialog->Guide->toPlainText().contains(QStringLiteral("計算開始")));
      QCOMPARE(dialog->Examples->count(), 5);
      dialog->Examples->setCurrentRow(row);
      dialog->findChild<QPushButton*>(QStringLiteral("OpenExample"))->click();
      QVERIFY(!dialog->isVisible());
      QCoreApplication::processEvents();  // the closed dialog goes
    };
    open(2);  // compensation: n at 300 K is ND - NA
    QCOMPARE(window_->Memo6->toPlainText(), QStringLiteral("5e15"));
    QVERIFY(std::abs(GridRow(*window_, 30)[2].toDouble() / 5e15 - 1) < 0.01);
    open(3);  // degenerate GaAs
    QVERIFY(window_->ModelLine->text().contains(QStringLiteral("GaAs")));
    open(4);  // the Hall curve
    QVERIFY(window_->HasMeasuredData());
    QVERIFY(window_->FitDialog1 != nullptr && window_->FitDialog1->isVisible());
    QCOMPARE(window_->FitDialog1->SettingField("mobility-ratio")->text(), QStringLiteral("1.5"));
    QStringList free;
    for (QCheckBox* parameter : window_->FitDialog1->Parameters) {
      if (parameter->isChecked()) free << parameter->objectName();
    }
    QCOMPARE(free,
             (QStringList{QStringLiteral("ND1"), QStringLiteral("NA1"), QStringLiteral("b")}));
    window_->FitDialog1->close();
    QVERIFY(boxes.boxes.empty());
  }

  // ファイル → プロジェクトを保存 keeps the inputs, the model settings, the measured data and the
  // fit's settings in one file; プロジェクトを開く puts each back (and calculates); a damaged
  // file changes nothing.
  void projectFileKeepsInputsModelDataAndFit() {
    RecordingPresenter boxes;
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("lab.carrier.json")).toStdString();
    window_->OpenExample(WorkedExamples().at(4));  // Ge, its Hall data and the fit's settings
    window_->FitDialog1->SettingField("hall-factor")->setText(QStringLiteral("1.18"));
    window_->Memo4->setPlainText(QStringLiteral("6e13"));
    window_->SaveProject(path);
    const MeasuredData saved = *window_->Measured();

    TForm1 fresh;
    fresh.UseDecimalSeparator(".");
    fresh.OpenProject(path);
    QCOMPARE(fresh.Memo4->toPlainText(), QStringLiteral("6e13"));
    QCOMPARE(fresh.Memo6->toPlainText(), QStringLiteral("3e15"));
    QVERIFY2(fresh.ModelLine->toolTip().contains(QStringLiteral("Ge")) ||
                 fresh.ModelLine->text().contains(QStringLiteral("Ge")),
             qPrintable(fresh.ModelLine->text()));
    QVERIFY(fresh.HasMeasuredData());
    QCOMPARE(fresh.Measured()->T, saved.T);  // every digit
    QCOMPARE(fresh.Measured()->density, saved.density);
    QCOMPARE(fresh.Measured()->sigma, saved.sigma);
    QVERIFY(fresh.Measured()->Hall());
    fresh.ShowFitDialog();
    QVERIFY(fresh.FitDialog1 != nullptr);
    QCOMPARE(fresh.FitDialog1->SettingField("hall-factor")->text(), QStringLiteral("1.18"));
    QCOMPARE(fresh.FitDialog1->SettingField("mobility-ratio")->text(), QStringLiteral("1.5"));
    QCOMPARE(fresh.FitDialog1->Settings().parameters,
             (std::vector<std::string>{"ND1", "NA1", "b"}));
    fresh.FitDialog1->close();
    window_->FitDialog1->close();

    // A damaged file, or one whose data a fit would refuse, is refused whole.
    for (const QByteArray& damaged :
         {QByteArray("{\"format\": \"carrier-project\""), QByteArray("[1, 2]"),
          QByteArray("{\"format\": \"carrier-project\", \"version\": 1, \"inputs\": "
                     "{\"dED1\": \"1\", \"ND1\": 5, \"dEA1\": \"1\", \"NA1\": \"1\"}}"),
          QByteArray("{\"format\": \"carrier-project\", \"version\": 1, \"inputs\": "
                     "{\"dED1\": \"1\", \"ND1\": \"1\", \"dEA1\": \"1\", \"NA1\": \"1\"}, "
                     "\"measured\": {\"quantity\": \"density\", \"carrier\": \"electrons\", "
                     "\"T_K\": [-5], \"values\": [1e15]}}")}) {
      QFile file(QString::fromStdString(path));
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(damaged);
      file.close();
      QVERIFY_THROWS_EXCEPTION(EInvalidModel, fresh.OpenProject(path));
      QCOMPARE(fresh.Memo4->toPlainText(), QStringLiteral("6e13"));
    }
    QVERIFY(boxes.boxes.empty());
  }

  // Every input of the main window, モデル設定 and the fit dialog says what it takes when the
  // pointer rests on it.
  void everyInputHasATooltip() {
    FitRequest request = LongFit();
    request.data.T.resize(40);
    request.data.density.resize(40);
    FitDialog fit(request, QStringLiteral("n.txt"), ".");
    ModelDialog model;
    std::vector<QWidget*> inputs = {window_->Memo3, window_->Memo4, window_->Memo5, window_->Memo6};
    for (QWidget* dialog : std::initializer_list<QWidget*>{&model, &fit}) {
      for (QLineEdit* box : dialog->findChildren<QLineEdit*>()) {
        if (qobject_cast<QComboBox*>(box->parentWidget()) == nullptr) inputs.push_back(box);
      }
      for (QComboBox* list : dialog->findChildren<QComboBox*>()) inputs.push_back(list);
    }
    for (QWidget* input : inputs) {
      QVERIFY2(
          !input->toolTip().isEmpty(),
          qPrintable(
              QStringLiteral("%1 in %2").arg(input->objectName(), input->window()->windowTitle())));
    }
    QCOMPARE(window_->Memo4->toolTip(), QStringLiteral("ドナー濃度 ND1[cm-3] (既定 1e16)"));
  }

  // モデル設定's table of further species shows four of them without scrolling.
  void modelDialogShowsFourSpecies() {
    ModelDialog dialog;
    dialog.show();
    for (int i = 0; i < 4; ++i) dialog.AddSpecies(true, "45", "1e15", "2");
    QCoreApplication::processEvents();
    QVERIFY(dialog.Species->viewport()->height() >=
            4 * dialog.Species->verticalHeader()->defaultSectionSize());
  }

  // Every dialog opens within the screen it opens on (here the test screen), its buttons on it;
  // at its smallest each fits a 1280 x 720 screen, less a title bar.
  void dialogsFitTheScreenTheyOpenOn() {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    FitRequest request = LongFit();
    request.data.T.resize(40);
    request.data.density.resize(40);
    FitDialog fit(request, QStringLiteral("n.txt"), ".");
    ModelDialog model;
    for (QDialog* dialog : std::initializer_list<QDialog*>{&fit, &model}) {
      dialog->show();
      QVERIFY2(dialog->height() <= available.height() - 40,
               qPrintable(QStringLiteral("%1: %2 on %3")
                              .arg(dialog->windowTitle())
                              .arg(dialog->height())
                              .arg(available.height())));
      QVERIFY(dialog->width() <= available.width());
      QVERIFY(dialog->minimumSizeHint().height() <= 720 - 40);
      QVERIFY(dialog->minimumSizeHint().width() <= 1280);
      dialog->hide();
    }
  }

  // A fit that fails at once shows its error box alone: the progress box, whose half second had
  // not come, does not appear over it later, and a click in another window of the program brings
  // the box back on top, where it takes the key that closes it.
  void aFailedFitLeavesItsErrorBoxOnTopAndAlone() {
    FitRequest request;
    request.model.material = *FindMaterial("Si-constant-masses");
    request.model.constants = ConstantSet::Codata;
    request.model.donors = {{45, 1e16, 2}};
    request.model.acceptors = {{45, 1e15, 4}};
    request.data.quantity = MeasuredQuantity::HallCoefficient;
    for (double T = 100; T <= 700; T += 50) {
      request.data.T.push_back(T);
      request.data.density.push_back(-600);
    }
    FitDialog dialog(request, QStringLiteral("hall.txt"), ".");
    dialog.show();
    {
      // A ratio that cannot be read is named by the dialog's field, not by a command's option.
      RecordingPresenter boxes;
      dialog.SettingField("mobility-ratio")->setText(QStringLiteral("two"));
      QVERIFY(!dialog.RunFit());
      QCOMPARE(boxes.boxes.size(), 1u);
      QVERIFY2(boxes.boxes[0].text.startsWith(QStringLiteral("移動度比 b は")) &&
                   !boxes.boxes[0].text.contains(QStringLiteral("--")),
               qPrintable(boxes.boxes[0].text));
    }
    // b = 2 - 0.005 T/K is 0 at 400 K, inside the data: the fit refuses it as it starts.
    dialog.SettingField("mobility-ratio")->setText(QStringLiteral("lin:2:-0.005"));
    for (QCheckBox* parameter : dialog.Parameters) {
      parameter->setChecked(parameter->objectName() == QStringLiteral("NA1"));
    }
    bool progressHidden = false, boxOnTop = false;
    QString text;
    QTimer::singleShot(900, &dialog, [&] {
      auto* progress = dialog.findChild<QProgressDialog*>();
      progressHidden = progress == nullptr || !progress->isVisible();
      QMessageBox* box = nullptr;
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<QMessageBox*>(widget); found && found->isVisible()) {
          box = found;
        }
      }
      if (box == nullptr) return;
      text = box->text();
      window_->show();
      window_->activateWindow();
      QCoreApplication::processEvents();
      boxOnTop = QApplication::activeWindow() == box;
      QTest::keyClick(box, Qt::Key_Return);
    });
    QSignalSpy finished(&dialog, &FitDialog::FitFinished);
    QVERIFY(dialog.RunFit());
    QVERIFY(finished.wait(20000));
    QVERIFY2(text.contains(QStringLiteral("μn/μp")), qPrintable(text));
    QVERIFY(progressHidden);
    QVERIFY(boxOnTop);
  }

  // The window, carrier-sweep and carrier --plot compute the same numbers for the same model,
  // whatever the separator: the fixed model, Si under Fermi-Dirac statistics, a listed grid and
  // an alloy.
  void windowAndCarrierSweepAgree_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("model");
    for (const char* separator : {".", ","}) {
      for (const char* model : {"fixed", "silicon", "list", "alloy"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(model, separator)))
            << QString::fromLatin1(separator) << QString::fromLatin1(model);
      }
    }
  }
  void windowAndCarrierSweepAgree() {
    QFETCH(QString, separator);
    QFETCH(QString, model);
    RecordingPresenter boxes;
    QTemporaryDir folder;
    const std::string sep = separator.toStdString();
    const std::string dED1 = "39" + sep + "5";
    std::vector<std::string> arguments = {"--dED1", dED1, "--separator", sep, "--format", "csv"};
    ModelTexts texts;
    if (model == QStringLiteral("silicon")) {
      texts.material = std::string("Si-constant-masses");
      texts.statistics = std::string("fermi-dirac");
      arguments.insert(arguments.end(),
                       {"--material", "Si-constant-masses", "--statistics", "fermi-dirac"});
    } else if (model == QStringLiteral("alloy")) {
      // carrier --plot takes the composition by the --x that also names its axis.
      const std::string x = "0" + sep + "3";
      texts.material = std::string("SiGe");
      texts.composition = x;
      arguments.insert(arguments.end(), {"--material", "SiGe", "--x", x});
    } else if (model == QStringLiteral("list")) {
      const std::string list = folder.filePath(QStringLiteral("list.txt")).toStdString();
      std::ofstream file(list);
      for (int i = 1; i <= 100; ++i) file << 7.5 * i << '\n';  // the file's "." is always read
      texts.temperatureList = list;
      arguments.insert(arguments.end(), {"--temperature-list", list});
    }
    window_->UseDecimalSeparator(sep);
    window_->SetModelSettings(texts);
    window_->Memo3->setPlainText(QString::fromStdString(dED1));
    QTest::mouseClick(window_->Button1, Qt::LeftButton);
    QCOMPARE(boxes.boxes.size(), 0u);

    std::ostringstream out, err;
    QVERIFY2(RunSweepCommand(arguments, {}, out, err) == 0, err.str().c_str());
    std::istringstream csv(out.str());
    std::string line;
    std::getline(csv, line);  // the heading
    for (int row = 1; std::getline(csv, line); ++row) {
      std::istringstream fields(line);
      std::string T, EF, n, p;
      std::getline(fields, T, ',');
      std::getline(fields, EF, ',');
      std::getline(fields, n, ',');
      std::getline(fields, p, ',');
      QVERIFY2(row <= 100, line.c_str());
      QVERIFY(window_->Results().GetCellNumber(0, row) == std::stod(T));
      QVERIFY(window_->Results().GetCellNumber(1, row) == std::stod(EF));
      QVERIFY(window_->Results().GetCellNumber(2, row) == std::stod(n));
      QVERIFY(window_->Results().GetCellNumber(3, row) == std::stod(p));
    }

    // carrier --plot's current curves: the same numbers, against 1000/T rising.
    QStringList plotArguments = {QStringLiteral("--plot"), QStringLiteral("unused.png")};
    for (std::size_t i = 0; i + 1 < arguments.size(); i += 2) {
      if (arguments[i] == "--format") continue;
      plotArguments << QString::fromStdString(arguments[i])
                    << QString::fromStdString(arguments[i + 1]);
    }
    const PlotPoints plotted = PlotCommandPoints(plotArguments);
    QCOMPARE(plotted.electrons.Points().size(), std::size_t{100});
    for (int row = 1; row <= 100; ++row) {
      const std::size_t i = static_cast<std::size_t>(100 - row);
      const double T = *window_->Results().GetCellNumber(0, row);
      QCOMPARE(plotted.electrons.Points()[i].x, 1000 / T);
      QVERIFY(plotted.fermiLevel.Points()[i].y == *window_->Results().GetCellNumber(1, row));
      QVERIFY(plotted.electrons.Points()[i].y == *window_->Results().GetCellNumber(2, row));
      QVERIFY(plotted.holes.Points()[i].y == *window_->Results().GetCellNumber(3, row));
    }
    window_->UseDecimalSeparator(".");
  }

  // A Hall curve of Si (45 meV, 1e16 donors with gD = 2, 1e10 acceptors) at 25 temperatures,
  // with alternating errors of `noise`, and a fit request starting at dED1 = `dED1`,
  // NA1 = `NA1`.
  static FitRequest SiliconCurve(double noise, double dED1, double NA1) {
    FitRequest request;
    request.model.material = *FindMaterial("Si-constant-masses");
    request.model.constants = ConstantSet::Codata;
    request.model.donors = {{45, 1e16, 2}};
    request.model.acceptors = {{45, 1e10, 4}};
    std::vector<double> temperatures;
    for (int i = 0; i < 25; ++i) temperatures.push_back(40 + 10 * i);
    CarrierModel truth = request.model;
    truth.grid = ListGrid(temperatures);
    int i = 0;
    RunGeneralModelSweep(truth, [&](const ModelRow& row) {
      request.data.T.push_back(row.T);
      request.data.density.push_back(row.n * (1 + (i++ % 2 == 0 ? noise : -noise)));
    });
    request.model.donors[0].ionizationEnergy = dED1;
    request.model.acceptors[0].concentration = NA1;
    return request;
  }

  // 入力に反映 applies only what the data determine; the rest keeps the value it had, and with
  // nothing determined there is nothing to apply.
  void applyTakesOnlyWhatTheDataDetermine() {
    RecordingPresenter boxes;
    FitDialog dialog(SiliconCurve(0.02, 50, 1e12), QStringLiteral("hall.txt"), ".");
    std::optional<CarrierModel> applied;
    connect(&dialog, &FitDialog::Apply, this, [&applied](const CarrierModel& m) { applied = m; });
    QSignalSpy finished(&dialog, &FitDialog::FitFinished);
    QVERIFY(dialog.RunFit());
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QCOMPARE(dialog.Result->item(2, 0)->text(), QStringLiteral("NA1"));
    // A start estimated from the data is labelled with six significant digits at most.
    dialog.EstimateButton->click();
    const QString label = dialog.Parameters[0]->text();
    const QRegularExpressionMatch start =
        QRegularExpression(QStringLiteral("^dED1 \\(([0-9.]+) meV\\)$")).match(label);
    QVERIFY2(start.hasMatch(), qPrintable(label));
    QVERIFY2(start.captured(1).count(QRegularExpression(QStringLiteral("[0-9]"))) <= 6,
             qPrintable(label));
    QVERIFY(!dialog.Result->item(2, 4)->text().isEmpty());  // not determined, and why
    QVERIFY(dialog.Result->item(0, 4)->text().isEmpty());   // dED1 is
    QVERIFY(dialog.ApplyButton->isEnabled());
    dialog.ApplyButton->click();
    QVERIFY(applied.has_value());
    QCOMPARE(applied->acceptors[0].concentration, 1e12);
    QVERIFY(std::abs(applied->donors[0].ionizationEnergy - 45) < 1);

    // Data the model meets exactly from the start: converged, nothing determined.
    FitDialog exact(SiliconCurve(0, 45, 1e10), QStringLiteral("exact.txt"), ".");
    QSignalSpy exactFinished(&exact, &FitDialog::FitFinished);
    QVERIFY(exact.RunFit());
    QVERIFY(exactFinished.wait(30000));
    QCOMPARE(exactFinished.at(0).at(0).toBool(), true);
    QVERIFY(!exact.ApplyButton->isEnabled());
    QCOMPARE(boxes.boxes.size(), 0u);
  }

  // Closing the dialog stops a running fit and waits for it: nothing is left running, and no
  // box reports a fit the user walked away from.
  void closingTheDialogStopsTheFit() {
    RecordingPresenter boxes;
    FitDialog dialog(LongFit(), QStringLiteral("long.txt"), ".");
    dialog.show();
    QSignalSpy finished(&dialog, &FitDialog::FitFinished);
    QVERIFY(dialog.RunFit());
    QVERIFY(dialog.IsFitting());
    dialog.close();
    QVERIFY(!dialog.IsFitting());
    QVERIFY(dialog.RunButton->isEnabled());
    QTest::qWait(50);  // the finished signal, delivered late, is dropped
    QCOMPARE(finished.size(), 0);
    QCOMPARE(boxes.boxes.size(), 0u);
  }

  // OK checks the settings: a bad value keeps the dialog open, marked and named, nothing lost.
  void modelDialogChecksAtOk() {
    struct Case {
      const char* name;  // the field named in the box
      std::function<void(ModelDialog&)> set;
    };
    const auto edit = [](QLineEdit* ModelDialog::*field, const char* text) {
      return [field, text](ModelDialog& dialog) { (dialog.*field)->setText(text); };
    };
    const auto species = [](int column, const char* text) {
      return [column, text](ModelDialog& dialog) {
        dialog.AddSpecies(false, "60", "1e15", "4");
        dialog.Species->item(0, column)->setText(text);
      };
    };
    const Case cases[] = {
        {"縮退度 gD", edit(&ModelDialog::DonorDegeneracy, "0")},
        {"縮退度 gA", edit(&ModelDialog::AcceptorDegeneracy, "abc")},
        {"ドナー 1 の励起状態", edit(&ModelDialog::DonorExcited, "2")},
        {"アクセプタ 1 の励起状態", edit(&ModelDialog::AcceptorExcited, "2:-5")},
        {"ドナー準位の濃度依存",
         [](ModelDialog& dialog) { dialog.SettingField("donor-screening")->setText("-1e-5"); }},
        {"アクセプタ準位の濃度依存",
         [](ModelDialog& dialog) { dialog.SettingField("acceptor-screening")->setText("x"); }},
        {"最初の温度", edit(&ModelDialog::FirstTemperature, "-5")},
        {"温度の刻み", edit(&ModelDialog::TemperatureStep, "0")},
        {"温度の刻み", edit(&ModelDialog::TemperatureStep, "1e400")},
        {"1 行目の N[cm-3]", species(2, "-1e15")},
        {"1 行目の ΔE[meV]", species(1, "abc")},
        // The cell read alone, the species named as the calculation names it.
        {"1 行目の g: アクセプタ 2 の縮退度は正の有限の値にしてください: 0", species(3, "0")},
    };
    for (const Case& bad : cases) {
      RecordingPresenter boxes;
      ModelDialog dialog;
      dialog.Material->setCurrentIndex(
          dialog.Material->findData(QStringLiteral("Si-constant-masses")));
      bad.set(dialog);
      const ModelTexts typed = dialog.Texts();
      dialog.setResult(QDialog::Rejected);
      dialog.accept();
      QCOMPARE(dialog.result(), int(QDialog::Rejected));
      QCOMPARE(boxes.boxes.size(), 1u);
      QVERIFY2(boxes.boxes[0].text.contains(QString::fromUtf8(bad.name)),
               qPrintable(boxes.boxes[0].text));
      QCOMPARE(dialog.Texts().material, typed.material);
      QCOMPARE(dialog.Texts().gA, typed.gA);
      QCOMPARE(dialog.Texts().acceptors, typed.acceptors);
      bool marked = false;
      for (const QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
        marked = marked || field->property("invalid").toBool();
      }
      for (int column = 1; column < dialog.Species->columnCount(); ++column) {
        const QTableWidgetItem* cell = dialog.Species->item(0, column);
        marked = marked || (cell != nullptr && cell->background().style() != Qt::NoBrush);
      }
      QVERIFY2(marked, bad.name);
    }
    RecordingPresenter boxes;
    ModelDialog good;
    good.AddSpecies(true, "20", "1e14", "2");
    // An excited state and levels that move with doping reach the model's texts.
    good.AcceptorExcited->setText("2:44");
    good.SettingField("acceptor-screening")->setText("4.3e-5");
    QCOMPARE(good.Texts().gAExcited, std::optional<std::string>("2:44"));
    QCOMPARE(good.Texts().numbers,
             (std::map<std::string, std::string, std::less<>>{{"acceptor-screening", "4.3e-5"}}));
    QVERIFY(!good.Texts().gDExcited);
    good.accept();
    QCOMPARE(good.result(), int(QDialog::Accepted));
    QVERIFY(boxes.boxes.empty());
    // Settings the dialog has no field for (a project file's mobility model, dopant and gap
    // narrowing) come back from it as they were given; Altermatt's ionization is one of its list.
    ModelTexts given;
    given.material = "Si";
    given.ionization = "altermatt";
    given.numbers = {{"mobility", "masetti"}, {"dopant", "arsenic"}, {"gap-narrowing", "slotboom"}};
    ModelDialog kept;
    kept.SetTexts(given);
    QCOMPARE(kept.Texts().numbers, given.numbers);
    QCOMPARE(kept.Texts().ionization, given.ionization);
  }

  // Rows that are not neutral fill the table as the model gives them; the line under it names
  // the first temperature, ahead of the model, and says nothing once the rows are neutral again.
  void modelLineNamesRowsThatAreNotNeutral() {
    RecordingPresenter boxes;
    window_->Memo4->setPlainText(QStringLiteral("-1e20"));
    QTest::mouseClick(window_->Button1, Qt::LeftButton);
    QVERIFY2(window_->ModelLine->text().startsWith(
                 QStringLiteral("⚠ 電荷中性でない行があります (最初は T = 10 K、")),
             qPrintable(window_->ModelLine->text()));
    QCOMPARE(window_->Results().GetCellText(0, 100), std::string("1000"));
    // A negative concentration the charges still balance with is named too.
    window_->Memo4->setPlainText(QStringLiteral("-1e16"));
    QTest::mouseClick(window_->Button1, Qt::LeftButton);
    const QString whole = window_->ModelLine->toolTip().isEmpty() ? window_->ModelLine->text()
                                                                  : window_->ModelLine->toolTip();
    QVERIFY2(whole.startsWith(QStringLiteral("⚠ ND1 が負です (-1e+16 cm⁻³)")), qPrintable(whole));
    window_->Memo4->setPlainText(QStringLiteral("1e16"));
    QTest::mouseClick(window_->Button1, Qt::LeftButton);
    QVERIFY(!window_->ModelLine->text().contains(QStringLiteral("⚠")));
    QVERIFY(boxes.boxes.empty());
  }

  // The model line takes the width the user gives the window: cut at the start-up width, whole
  // once the window is wide enough, while every control keeps its place.
  void modelLineUsesTheWindowsWidth() {
    RecordingPresenter boxes;
    ModelTexts texts;
    texts.material = std::string("Si-constant-masses");
    texts.statistics = std::string("fermi-dirac");
    texts.constants = std::string("codata");
    texts.donors = {"45:1e15:2", "60:1e14:2"};
    window_->SetModelSettings(texts);
    QTest::mouseClick(window_->Button1, Qt::LeftButton);
    const bool shown = window_->isVisible();
    window_->show();  // a hidden window gets its resize events only when shown
    const QSize startUp = window_->size();
    const QPoint button = window_->Button1->pos();
    // Cut after a whole item, never inside one.
    const QString cut = window_->ModelLine->text();
    QVERIFY2(cut.endsWith(QStringLiteral(", …")), qPrintable(cut));
    QVERIFY(window_->ModelLine->toolTip().startsWith(cut.chopped(2)));
    const int gridWidth = window_->StringGrid1->width();
    const auto columnsWidth = [this] {
      int sum = 0;
      for (int column = 0; column < 4; ++column) sum += window_->StringGrid1->columnWidth(column);
      return sum;
    };
    const int columns = columnsWidth();
    const QRect graphButton = window_->Button4->geometry();
    window_->resize(startUp.width() + 1500, startUp.height() + 200);
    QCOMPARE(window_->ModelLine->width(), startUp.width() + 1500 - 2 * window_->ModelLine->x());
    QVERIFY2(!window_->ModelLine->text().endsWith(QStringLiteral("…")),
             qPrintable(window_->ModelLine->text()));
    QCOMPARE(window_->Button1->pos(), button);
    // The table takes the room, its columns share the width; グラフを表示 stays below it.
    QCOMPARE(window_->StringGrid1->width(), gridWidth + 1500);
    QCOMPARE(columnsWidth(), columns + 1500);
    QCOMPARE(window_->Button4->geometry().top(), graphButton.top() + 200);
    QVERIFY(window_->ModelLine->geometry().top() >= window_->Button4->geometry().bottom());
    window_->resize(startUp);
    QVERIFY(window_->ModelLine->text().endsWith(QStringLiteral("…")));
    QCOMPARE(window_->StringGrid1->width(), gridWidth);
    QCOMPARE(columnsWidth(), columns);
    QCOMPARE(window_->Button4->geometry(), graphButton);
    window_->SetModelSettings(ModelTexts{});
    if (!shown) window_->hide();
    QVERIFY(boxes.boxes.empty());
  }

  // 計算開始 follows the model: the table's 100 rows on its grid, and the line naming it.
  void calculationFollowsTheModel() {
    RecordingPresenter boxes;
    QTest::mouseClick(window_->Button1, Qt::LeftButton);
    QVERIFY(window_->ModelLine->text().contains(QStringLiteral("既定")));
    const Row fixedRow30 = GridRow(*window_, 30);
    // Whole optionals assigned: g++ 12 at -O3 warns falsely (-Wrestrict) on assigning a literal
    // to an engaged optional string.
    ModelTexts texts;
    texts.material = std::string("Si-constant-masses");
    texts.statistics = std::string("fermi-dirac");
    texts.firstTemperature = std::string("20");
    texts.temperatureStep = std::string("5");
    window_->SetModelSettings(texts);
    QTest::mouseClick(window_->Button1, Qt::LeftButton);
    QVERIFY(boxes.boxes.empty());
    QCOMPARE(GridRow(*window_, 1)[0], QStringLiteral("0020"));
    QCOMPARE(GridRow(*window_, 100)[0], QStringLiteral("0515"));
    QVERIFY(window_->ModelLine->text().contains(QStringLiteral("Si-constant-masses")));
    QVERIFY(window_->ModelLine->text().contains(QStringLiteral("フェルミ・ディラック")));
    // A bad value in the model is an error box, and the table stays as it was.
    const std::vector<Row> before = AllRows(*window_);
    ModelTexts bad = texts;
    bad.gD = std::optional<std::string>(std::in_place, "0");
    window_->SetModelSettings(bad);
    QTest::mouseClick(window_->Button1, Qt::LeftButton);
    QCOMPARE(boxes.boxes.size(), 1u);
    QVERIFY(boxes.boxes[0].text.contains(QStringLiteral("縮退度")));
    QVERIFY(AllRows(*window_) == before);
    // Back to the fixed model, back to its rows.
    window_->SetModelSettings({});
    QTest::mouseClick(window_->Button1, Qt::LeftButton);
    QCOMPARE(GridRow(*window_, 30), fixedRow30);
  }

  // The model behind StringGrid1 keeps Qt's rules for models through a calculation and a load.
  void tableModelPassesQtsModelTester() {
    ResultsTable table;
    WriteHeadingRow(table);
    ResultsTableModel model(table, nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    CalculateTable(StartUpInputTexts(), table, nullptr, ".");
    QCOMPARE(model.index(29, 1).data().toString(), QStringLiteral("0.96049"));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("n(T)"));
  }

  // Ctrl+C copies the selected cells as tab-separated text, each number with every digit and the
  // table's separator; a whole column brings its heading; すべてコピー takes the whole table.
  void copiesCellsToTheClipboard() {
    for (const char* separator : {".", ","}) {
      window_->UseDecimalSeparator(separator);
      QTest::mouseClick(window_->Button1, Qt::LeftButton);
      QTableView& grid = *window_->StringGrid1;
      grid.selectionModel()->select(
          QItemSelection(grid.model()->index(29, 1), grid.model()->index(30, 2)),
          QItemSelectionModel::ClearAndSelect);
      window_->CopySelection();
      const auto cell = [this, separator](int column, int row) {
        const std::optional<double> number = window_->Results().GetCellNumber(column, row);
        return number ? QString::fromStdString(ShortestText(*number, separator)) : QString();
      };
      QVERIFY(cell(1, 30).startsWith(QString(GridRow(*window_, 30)[1]).left(6)));
      QVERIFY(cell(1, 30).size() > 7);  // more digits than the table shows
      QCOMPARE(QApplication::clipboard()->text(),
               cell(1, 30) + "\t" + cell(2, 30) + "\n" + cell(1, 31) + "\t" + cell(2, 31) + "\n");
      grid.selectColumn(0);
      window_->CopySelection();
      const QStringList column = QApplication::clipboard()->text().split('\n');
      QCOMPARE(column.size(), 102);  // heading, 100 rows, and the end of the last line
      QCOMPARE(column[0], QStringLiteral("T[K]"));
      QCOMPARE(column[100], QStringLiteral("1000"));
      window_->CopyAll();
      const QStringList all = QApplication::clipboard()->text().split('\n');
      QCOMPARE(all[0], QStringLiteral("T[K]\tEF(T)[eV]\tn(T)\tp(T)"));
      QCOMPARE(all[30], cell(0, 30) + "\t" + cell(1, 30) + "\t" + cell(2, 30) + "\t" + cell(3, 30));
    }
    window_->UseDecimalSeparator(".");
  }

  // データを CSV で保存: the numbers behind the cells, every digit with a point, whatever the
  // separator, also after the regional setting changed since the calculation.
  void savesTheTableAsCsv() {
    QTemporaryDir folder;
    for (const char* separator : {".", ","}) {
      window_->UseDecimalSeparator(separator);
      QTest::mouseClick(window_->Button1, Qt::LeftButton);
      window_->UseDecimalSeparator(std::string_view(separator) == "." ? "," : ".");
      const std::string path = folder.filePath(QStringLiteral("table.csv")).toStdString();
      window_->SaveCsv(path);
      QFile file(QString::fromStdString(path));
      QVERIFY(file.open(QIODevice::ReadOnly));
      const QList<QByteArray> lines = file.readAll().split('\n');
      QCOMPARE(lines[0], QByteArray("T_K,EF_eV,n_cm3,p_cm3\r"));
      QByteArray expected("300");
      for (int column = 1; column < 4; ++column) {
        expected += "," + QByteArray::fromStdString(
                              ShortestText(*window_->Results().GetCellNumber(column, 30)));
      }
      QCOMPARE(lines[30], expected + "\r");
      QVERIFY(lines[30].startsWith("300,0.96049"));
    }
    window_->UseDecimalSeparator(".");
    RecordingPresenter boxes;
    RunAction([&] { window_->SaveCsv(folder.filePath("no/such/table.csv").toStdString()); });
    QCOMPARE(boxes.boxes.size(), 1u);
    QVERIFY(!QFile::exists(folder.filePath("no/such/table.csv")));
  }

  // The menu's dialog: the Japanese columns, and ".csv" added to a name typed without one.
  void csvDialogAddsTheExtension() {
    QTemporaryDir folder;
    QTest::mouseClick(window_->Button1, Qt::LeftButton);
    bool japaneseColumns = false;
    SetFileDialogRunner([&](QFileDialog& dialog) {
      japaneseColumns = qobject_cast<JapaneseFileColumns*>(dialog.proxyModel()) != nullptr;
      dialog.selectFile(folder.filePath("table"));
      return true;
    });
    MenuAction(*window_->MainMenu, QStringLiteral("データを CSV で保存(&C)..."))->trigger();
    SetFileDialogRunner({});
    QVERIFY(japaneseColumns);
    QFile file(folder.filePath("table.csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("T_K,EF_eV,n_cm3,p_cm3\r\n"));
    QVERIFY(!QFile::exists(folder.filePath("table")));
  }

  void usesTheJapaneseGothicFont() {
    QCOMPARE(QFontInfo(window_->font()).family(), QStringLiteral("IPAPGothic"));
    QCOMPARE(QFontInfo(window_->font()).pixelSize(), 12);
    // Named as installed: a face the system lacks costs a fallback query per script and text.
    QVERIFY(QFontDatabase::hasFamily(window_->font().family()));
  }

  // The form's controls are made while the application's font is the form's own, so that the
  // text boxes' first documents need no other face; the application's font is the one before
  // afterwards, and the menus, made after, take it as they would.
  void formIsMadeUnderItsOwnFontAlone() {
    const QFont before = QApplication::font();
    if (before == WindowFont()) QSKIP("the application's font is the form's already");
    TForm1 window;
    QCOMPARE(QApplication::font(), before);
    QCOMPARE(window.font(), WindowFont());
    QCOMPARE(window.Memo3->document()->defaultFont(), WindowFont());
    QCOMPARE(window.MainMenu->actions().constFirst()->menu()->font(), before);
  }

  void gridIsReadOnlyWithAFixedHeading() {
    QTableView& grid = *window_->StringGrid1;
    QCOMPARE(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(!grid.verticalHeader()->isVisible());
    QVERIFY(grid.horizontalHeader()->sectionsClickable());  // a heading selects its column
    for (int column = 0; column < 4; ++column) QCOMPARE(grid.columnWidth(column), 80);
    QCOMPARE(grid.rowHeight(0), 18);
    QVERIFY(!(grid.model()->flags(grid.model()->index(0, 0)) & Qt::ItemIsEditable));
  }

  void calculationFillsTheTable() {
    RecordingPresenter boxes;
    QTest::mouseClick(window_->Button1, Qt::LeftButton);
    QVERIFY(boxes.boxes.empty());
    QCOMPARE(GridRow(*window_, 1), (Row{"0010", "1.09290", "6.28937E+02", "0.00000E+00"}));
    QCOMPARE(GridRow(*window_, 30), (Row{"0300", "0.96049", "9.90650E+15", "7.37747E+02"}));
    QCOMPARE(GridRow(*window_, 100), (Row{"1000", "0.59974", "6.88427E+16", "5.88800E+16"}));
    QCOMPARE(window_->Memo3->toPlainText(), QStringLiteral("39"));  // inputs untouched
  }

  void badInputShowsTheErrorBoxAndKeepsTheTable_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letters") << "Memo4"
                             << "abc" << NotAFloat("abc");
    QTest::newRow("line break") << "Memo3"
                                << "39\n"
                                << NotAFloat("39\n");
    QTest::newRow("empty") << "Memo5"
                           << "" << NotAFloat("");
    QTest::newRow("beyond doubles") << "Memo6"
                                    << "1e400"
                                    << "浮動小数点数のオーバーフロー.";
  }

  void badInputShowsTheErrorBoxAndKeepsTheTable() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    window_->Memo3->setPlainText("60");
    QTest::mouseClick(window_->Button1, Qt::LeftButton);
    const std::vector<Row> before = AllRows(*window_);
    window_->Memo3->setPlainText("39");

    RecordingPresenter boxes;
    window_->findChild<QPlainTextEdit*>(box)->setPlainText(text);
    QTest::mouseClick(window_->Button1, Qt::LeftButton);
    QCOMPARE(boxes.boxes.size(), 1u);
    QCOMPARE(boxes.boxes[0].text, shown);
    QCOMPARE(boxes.boxes[0].caption, CarrierApplication::Title());
    QVERIFY(AllRows(*window_) == before);
    QVERIFY(window_->Button1->isEnabled());
    // The box at fault has the focus, so that the user can mend it at once.
    QCOMPARE(window_->focusWidget(), window_->findChild<QPlainTextEdit*>(box));
  }

  // The error quotes the first bad text in the reading order ND1, NA1, dED1, dEA1.
  void errorQuotesTheFirstBadTextRead() {
    RecordingPresenter boxes;
    window_->Memo3->setPlainText("x");
    window_->Memo4->setPlainText("abc");
    QTest::mouseClick(window_->Button1, Qt::LeftButton);
    QCOMPARE(boxes.boxes.size(), 1u);
    QCOMPARE(boxes.boxes[0].text, NotAFloat("abc"));
  }

  // Each overflowing exponential shows the math error box once, and the calculation goes on;
  // the boxes come during the first temperature, before any row is written.
  void overflowsShowTheMathErrorBoxAndTheRowsFollow() {
    RecordingPresenter boxes;
    std::vector<QString> firstRowWhileShown;
    boxes.whileShown = [&] { firstRowWhileShown.push_back(GridRow(*window_, 1)[0]); };
    window_->Memo3->setPlainText("1100");
    window_->Memo5->setPlainText("1100");
    QTest::mouseClick(window_->Button1, Qt::LeftButton);
    QCOMPARE(boxes.boxes.size(), 2u);
    for (const RecordingPresenter::Box& box : boxes.boxes) {
      QCOMPARE(box.text, QStringLiteral("exp: OVERFLOW error"));
      QCOMPARE(box.caption, CarrierApplication::ProgramFileName());
    }
    QCOMPARE(firstRowWhileShown, (std::vector<QString>{"", ""}));
    QCOMPARE(GridRow(*window_, 1), (Row{"0010", "0.56595", "1.35390E-263", "2.91383E-269"}));
    QCOMPARE(GridRow(*window_, 100)[0], QStringLiteral("1000"));
  }

  // A real message box, dismissed the way a user would: the handler waits for it and then
  // carries on. While it is up, the program's windows take no input.
  void realErrorBoxIsShownAndDismissed() {
    QString shownText, shownCaption;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    bool mainWindowDisabled = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
      QMessageBox* box = VisibleMessageBox();
      if (box == nullptr) return;
      shownText = box->text();
      shownCaption = box->windowTitle();
      shownIcon = box->icon();
      mainWindowDisabled = !window_->isEnabled();
      QCOMPARE(box->buttons().size(), 1);
      box->button(QMessageBox::Ok)->click();
    });
    poll.start(10);
    window_->show();
    window_->Memo6->setPlainText("1e10 cm");
    QTest::mouseClick(window_->Button1, Qt::LeftButton);
    poll.stop();
    QCOMPARE(shownText, NotAFloat("1e10 cm"));
    QCOMPARE(shownCaption, CarrierApplication::Title());
    QCOMPARE(shownIcon, QMessageBox::Critical);
    QVERIFY(mainWindowDisabled);
    QVERIFY(window_->isEnabled());
    QCOMPARE(GridRow(*window_, 1), Row{});
  }

  // Every pass overflows: the first math error box offers to hide the rest; once ticked, the
  // calculation finishes at once with the rows as always, and one notice counts the rest.
  void overflowStormIsOneBoxAndACount() {
    RecordingPresenter boxes;
    boxes.tickHideTheRest = true;
    window_->Memo3->setPlainText("1e20");
    QTest::mouseClick(window_->Button1, Qt::LeftButton);
    QCOMPARE(boxes.boxes.size(), 2u);
    QCOMPARE(boxes.boxes[0].kind, RecordingPresenter::Kind::ErrorOfferingToHide);
    QCOMPARE(boxes.boxes[0].text, QStringLiteral("exp: OVERFLOW error"));
    QCOMPARE(boxes.boxes[0].caption, CarrierApplication::ProgramFileName());
    QCOMPARE(boxes.boxes[1].kind, RecordingPresenter::Kind::Information);
    QCOMPARE(boxes.boxes[1].text,
             QStringLiteral("exp: OVERFLOW error を 4099 回表示しませんでした。"));
    QCOMPARE(GridRow(*window_, 100)[0], QStringLiteral("1000"));

    // Without the tick, every report still has its box, and no count follows.
    RecordingPresenter each;
    window_->Memo3->setPlainText("2000");
    QTest::mouseClick(window_->Button1, Qt::LeftButton);
    QCOMPARE(each.boxes.size(), 42u);
    for (const RecordingPresenter::Box& box : each.boxes) {
      QCOMPARE(box.kind, RecordingPresenter::Kind::ErrorOfferingToHide);
    }
  }

  // The real box with its check box; then a close request to the main window while the next
  // box is up ends the program's event loop with status 0.
  void realMathErrorBoxHidesTheRestAndCloseEndsTheProgram() {
    window_->show();
    window_->Memo3->setPlainText("1e20");
    int boxesSeen = 0;
    QString notice;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
      QMessageBox* box = VisibleMessageBox();
      if (box == nullptr) return;
      ++boxesSeen;
      if (box->checkBox() != nullptr) {
        QCOMPARE(box->checkBox()->text(), QStringLiteral("この計算では以後表示しない"));
        box->checkBox()->setChecked(true);
      } else {
        notice = box->text();
      }
      box->button(QMessageBox::Ok)->click();
    });
    poll.start(10);
    QTest::mouseClick(window_->Button1, Qt::LeftButton);
    QCOMPARE(boxesSeen, 2);
    QCOMPARE(notice, QStringLiteral("exp: OVERFLOW error を 4099 回表示しませんでした。"));
    poll.stop();

    // Now close the main window while a box waits for its answer.
    bool closeRequested = false;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
      if (VisibleMessageBox() == nullptr || closeRequested) return;
      closeRequested = true;
      QCloseEvent close;
      QApplication::sendEvent(window_->windowHandle(), &close);
    });
    closer.start(10);
    int status = -1;
    QTimer::singleShot(0, [&] { QTest::mouseClick(window_->Button1, Qt::LeftButton); });
    status = QApplication::exec();
    closer.stop();
    QVERIFY(closeRequested);
    QCOMPARE(status, 0);
    QVERIFY(VisibleMessageBox() == nullptr);
    QCOMPARE(GridRow(*window_, 100)[0], QStringLiteral("1000"));
    SetMessageBoxPresenter(nullptr);  // boxes show again for the tests after this one
  }

  void returnAndEnterPressTheFocusedButton() {
    RecordingPresenter boxes;
    window_->show();
    QApplication::setActiveWindow(window_.get());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    int presses = 0;
    connect(window_->Button4, &QPushButton::clicked, [&] { ++presses; });
    window_->Button4->setFocus();
    QTest::keyClick(window_->Button4, Qt::Key_Return);
    QTest::keyClick(window_->Button4, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(presses, 2);
  }

  // A paste longer than a box holds is cut at 4,096 characters, with a notice; an error box
  // quotes at most 256 characters of a text.
  void hugePasteIsCutAndQuotedShort() {
    RecordingPresenter boxes;
    int notices = 0;
    connect(window_->Memo4, &InputBox::Truncated, [&] { ++notices; });
    window_->Memo4->clear();
    auto* clip = new QMimeData;
    clip->setText(QString(100000, QLatin1Char('7')) + QStringLiteral("x"));
    QApplication::clipboard()->setMimeData(clip);
    window_->Memo4->paste();
    QCOMPARE(window_->Memo4->toPlainText(), QString(4096, QLatin1Char('7')));
    QCOMPARE(notices, 1);

    window_->Memo4->setPlainText(QString(300, QLatin1Char('x')));
    QTest::mouseClick(window_->Button1, Qt::LeftButton);
    QCOMPARE(boxes.boxes.size(), 1u);
    QCOMPARE(boxes.boxes[0].text, NotAFloat(QString(256, QLatin1Char('x')) + QStringLiteral("…")));
  }

 private:
  std::unique_ptr<TForm1> window_;
};

#include "main_window_test.moc"

int RunMainWindowTests(int argc, char** argv) {
  MainWindowTest test;
  return QTest::qExec(&test, argc, argv);
}
