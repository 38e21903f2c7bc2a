#include "base/language.h"

#include <qcustomplot.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>

#include "chart_drawing/chart_view.h"
#include "ui/app/window_language.h"
#include "plot/plot_messages.h"
#include "recording_presenter.h"
#include "tests/message_parameters.h"
#include "ui/dialogs/model_dialog.h"
#include "ui/graph_window/Unit2.h"
#include "ui/graph_window/analysis_bar.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/result_file_dialog.h"

namespace {

// The title is taken from the top left cell of the plot's layout. If that cell holds no text
// element the result is an empty string, so a comparison fails instead of dereferencing null.
QString ChartTitle(QCustomPlot& chart) {
  const auto* title = qobject_cast<QCPTextElement*>(chart.plotLayout()->element(0, 0));
  return title != nullptr ? title->text() : QString();
}

// Each language's switch comes through posted QEvent::LanguageChange events.
void Switch(Language language) {
  // QVERIFY returns only from this helper: on a failure the test is marked as failed, but its
  // caller carries on.
  QVERIFY(UseLanguage(language));
  QCoreApplication::processEvents();
}

// Finds the entry by its exact visible text, and gives null when the menu or the entry is missing.
QAction* LanguageAction(TForm1& window, const QString& name) {
  auto* menu = window.MainMenu->findChild<QMenu*>(QStringLiteral("LanguageMenu"));
  if (menu == nullptr) return nullptr;
  for (QAction* action : menu->actions()) {
    if (action->text() == name) return action;
  }
  return nullptr;
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs this before each test function and cleanup() after it. The variable is unset first
  // so that a value from the developer's shell can't decide what StartUpLanguage returns.
  void init() {
    ::unsetenv("CARRIER_LANG");
    main_ = std::make_unique<TForm1>();
    graph_ = std::make_unique<TForm2>();
    main_->SetGraphWindow(graph_.get());
  }

  void cleanup() {
    // The main window was handed a plain pointer to the graph window, so it goes first and never
    // outlives what it points to.
    main_.reset();
    graph_.reset();
    UseLanguage(Language::Japanese);
    // The remembered choice outlives the process, so it is removed here; otherwise a later run
    // could start from it.
    QSettings(QStringLiteral("carrier"), QStringLiteral("carrier"))
        .remove(QStringLiteral("language"));
  }

  // English at run time: every open window's texts change at once, what the user entered and
  // computed stays; back in Japanese, every text is the program's own again.
  void switchingRetranslatesTheOpenWindows() {
    main_->Button1->click();
    main_->Button4->click();
    // Model rows count from zero without the heading: row 30 is the 31st temperature, 310 K on the
    // default grid, and column 2 is n(T).
    const QString table = main_->StringGrid1->model()->index(30, 2).data().toString();
    graph_->Analysis2->SetLogScale(true);
    // The fit is made before the switch, so that there is a computed text to retranslate. It is
    // not run again below.
    QVERIFY(graph_->Analysis2->FitBetween(20, 50, 0.75).has_value());
    QVERIFY(graph_->Analysis2->FitText().startsWith(QStringLiteral("傾き ")));
    QVERIFY(main_->ModelLine->text().startsWith(QStringLiteral("モデル: ")));

    Switch(Language::English);
    QCOMPARE(main_->windowTitle(), QStringLiteral("Carrier statistics"));
    QCOMPARE(main_->Button1->text(), QStringLiteral("Calculate"));
    QCOMPARE(main_->Button4->text(), QStringLiteral("Show graphs"));
    QCOMPARE(main_->MainMenu->actions().at(0)->text(), QStringLiteral("&File"));
    QVERIFY(main_->ModelLine->text().startsWith(QStringLiteral("Model: default")));
    // The entered number and the table cell must come through the switch unchanged.
    QCOMPARE(main_->Memo3->toPlainText(), QStringLiteral("39"));
    QCOMPARE(main_->StringGrid1->model()->index(30, 2).data().toString(), table);
    QCOMPARE(graph_->windowTitle(), QStringLiteral("Graphs"));
    QCOMPARE(graph_->PageControl1->tabText(0), QStringLiteral("Fermi level"));
    QCOMPARE(graph_->PageControl1->tabText(3), QStringLiteral("Ionization"));
    QCOMPARE(graph_->PageControl1->tabText(5), QStringLiteral("Scan"));
    QCOMPARE(ChartTitle(*graph_->Chart2), QStringLiteral("Electron density against temperature"));
    QCOMPARE(graph_->Chart2->yAxis->label(), QStringLiteral("Density [cm-3]"));
    QCOMPARE(ChartTitle(*graph_->Chart4), QStringLiteral("Ionized fraction against temperature"));
    QCOMPARE(graph_->Analysis->Keep->text(), QStringLiteral("Keep for comparison"));
    QVERIFY(graph_->Chart2->plottable(0)->name().startsWith(QStringLiteral("Current table: ")));
    QVERIFY(graph_->Analysis2->FitText().startsWith(QStringLiteral("Slope ")));
    QVERIFY(graph_->Analysis2->FitText().contains(QStringLiteral("against 1/kT")));

    Switch(Language::Japanese);
    // The program's own captions include Latin ones such as Form1 and TabSheet1, so switching back
    // must restore exactly these.
    QCOMPARE(main_->windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(main_->Button1->text(), QStringLiteral("計算開始"));
    QCOMPARE(main_->MainMenu->actions().at(0)->text(), QStringLiteral("ファイル(&F)"));
    QVERIFY(main_->ModelLine->text().startsWith(QStringLiteral("モデル: 既定")));
    QCOMPARE(graph_->windowTitle(), QStringLiteral("Form2"));
    QCOMPARE(graph_->PageControl1->tabText(0), QStringLiteral("TabSheet1"));
    QCOMPARE(graph_->PageControl1->tabText(5), QStringLiteral("走査"));
    QCOMPARE(ChartTitle(*graph_->Chart2), QStringLiteral("電子密度の温度依存性"));
    QCOMPARE(graph_->Chart2->yAxis->label(), QStringLiteral("密度[cm-3]"));
    QCOMPARE(graph_->Analysis->Keep->text(), QStringLiteral("比較用に保持"));
    QVERIFY(graph_->Analysis2->FitText().startsWith(QStringLiteral("傾き ")));
  }

  // Switched to English once shown in Japanese, at the graph window's start-up size, no drop-down
  // list is left narrower than its longest entry needs ("Geome▾"), on every tab and with the
  // publication style's sizes.
  void englishListsReadWhole() {
    main_->Button1->click();
    main_->Button4->click();
    graph_->Analysis->Publication->setChecked(true);
    for (int tab = 0; tab < graph_->PageControl1->count(); ++tab) {
      graph_->PageControl1->setCurrentIndex(tab);
      QCoreApplication::processEvents();
    }
    Switch(Language::English);
    for (int tab = 0; tab < graph_->PageControl1->count(); ++tab) {
      graph_->PageControl1->setCurrentIndex(tab);
      QCoreApplication::processEvents();
      for (QComboBox* list : graph_->findChildren<QComboBox*>()) {
        if (!list->isVisible()) continue;
        // What a list of these entries needs, measured afresh (a list keeps the size it had
        // when first shown).
        QComboBox fresh;
        fresh.setFont(list->font());
        for (int item = 0; item < list->count(); ++item) fresh.addItem(list->itemText(item));
        QVERIFY2(list->width() >= fresh.sizeHint().width(),
                 qPrintable(QStringLiteral("%1 on tab %2: %3 of %4")
                                .arg(list->currentText())
                                .arg(tab)
                                .arg(list->width())
                                .arg(fresh.sizeHint().width())));
      }
    }
  }

  // モデル設定 in English, its contents taller than the dialog: only the height scrolls, every
  // field stands whole beside the vertical scroll bar.
  void modelDialogScrollsOnlyItsHeightInEnglish() {
    Switch(Language::English);
    ModelDialog dialog;
    dialog.show();
    QCoreApplication::processEvents();
    auto* contents = dialog.findChild<QScrollArea*>(QStringLiteral("ModelDialogContents"));
    QVERIFY(contents != nullptr);
    QCOMPARE(contents->horizontalScrollBar()->maximum(), 0);
  }

  // The core's errors follow the window's language.
  void errorBoxesSpeakTheChosenLanguage() {
    // Must exist before the click: it collects the error box, which would otherwise wait for an
    // answer.
    RecordingPresenter boxes;
    Switch(Language::English);
    main_->Memo3->setPlainText(QStringLiteral("abc"));
    main_->Button1->click();
    QCOMPARE(boxes.boxes.size(), std::size_t{1});
    QCOMPARE(boxes.boxes[0].text, QStringLiteral("'abc' is not a floating-point number."));
  }

  // 表示 → 言語: the choice applies at once and is remembered; --lang and then CARRIER_LANG
  // win over it at the next start.
  void theMenuChoosesAndRemembers() {
    // Each language is listed under its own name whatever language is in force, so English is
    // found here in the Japanese window and 日本語 below in the English one.
    QAction* english = LanguageAction(*main_, QStringLiteral("English"));
    QVERIFY(english != nullptr);
    english->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(CurrentLanguage(), Language::English);
    QCOMPARE(main_->Button1->text(), QStringLiteral("Calculate"));
    QVERIFY(english->isChecked());
    // nullopt stands for a start without --lang, which leaves the remembered English to decide.
    QCOMPARE(StartUpLanguage(std::nullopt), Language::English);
    QCOMPARE(StartUpLanguage(Language::Japanese), Language::Japanese);
    ::setenv("CARRIER_LANG", "ja", 1);
    QCOMPARE(StartUpLanguage(std::nullopt), Language::Japanese);
    QCOMPARE(StartUpLanguage(Language::English), Language::English);
    ::setenv("CARRIER_LANG", "fr", 1);  // ignored
    // An unknown value falls through to the remembered choice, English, and not to the Japanese
    // that "ja" gave just before.
    QCOMPARE(StartUpLanguage(std::nullopt), Language::English);
    ::unsetenv("CARRIER_LANG");

    LanguageAction(*main_, QStringLiteral("日本語"))->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(CurrentLanguage(), Language::Japanese);
    QCOMPARE(main_->Button1->text(), QStringLiteral("計算開始"));
    QCOMPARE(StartUpLanguage(std::nullopt), Language::Japanese);
  }

  // Qt's own texts (the standard buttons of every box and dialog) follow the choice: Japanese
  // from Qt's translation, English as Qt is written.
  void qtsOwnTextsFollowTheChoice() {
    // Builds a new button box on each call, so the text is the one Qt gives at that moment.
    const auto cancel = [] {
      QDialogButtonBox buttons(QDialogButtonBox::Cancel);
      return buttons.button(QDialogButtonBox::Cancel)->text();
    };
    QVERIFY2(cancel().contains(QStringLiteral("キャンセル")), qPrintable(cancel()));
    Switch(Language::English);
    QVERIFY2(cancel().contains(QStringLiteral("Cancel")), qPrintable(cancel()));
  }

  // A file dialog shown before a switch is not shown again in the old language: 保存 and 開く
  // come up in the language in force, with the name last confirmed in them.
  void fileDialogsFollowTheLanguage() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString saved = folder.filePath(QStringLiteral("kept.txt"));
    // Returning true confirms the dialog. The save below therefore really writes kept.txt and
    // makes it the last confirmed name.
    SetFileDialogRunner([&](QFileDialog& dialog) {
      dialog.selectFile(saved);
      return true;
    });
    main_->Button1->click();
    main_->Button2->click();
    QStringList shownNames;
    QStringList computer;
    // From here on each dialog is only noted and then cancelled, so nothing more is saved or
    // opened.
    SetFileDialogRunner([&](QFileDialog& dialog) {
      shownNames << dialog.selectedFiles().value(0);
      // The first place at the side, named when the dialog is made.
      const auto* places = dialog.findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
      computer << (places != nullptr ? places->model()->index(0, 0).data().toString() : QString());
      return false;
    });
    // Five dialogs follow: 保存 and 開く in Japanese, both in English, then 保存 in Japanese. Index 2 of
    // either list is thus the first 保存 after the switch to English.
    main_->Button2->click();
    main_->Button3->click();
    Switch(Language::English);
    main_->Button2->click();
    main_->Button3->click();
    Switch(Language::Japanese);
    main_->Button2->click();
    // The runner refers to this function's local variables, so it must be removed before they go
    // out of scope.
    SetFileDialogRunner({});
    QCOMPARE(shownNames.at(2), saved);  // 保存 after the switch
    QCOMPARE(computer, (QStringList{QStringLiteral("コンピュータ"), QStringLiteral("コンピュータ"),
                                    QStringLiteral("Computer"), QStringLiteral("Computer"),
                                    QStringLiteral("コンピュータ")}));
  }

  // Every chart's Japanese title and axis title has its English text.
  void everyChartTextHasItsEnglish() {
    Switch(Language::English);
    // Covers Japanese punctuation, kana and kanji, and the full-width and half-width forms. One
    // such character left in a text is enough to fail it.
    const QRegularExpression japanese(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    for (const ChartKindInfo& kind : kChartKinds) {
      for (const char* text : {kind.title, kind.leftAxisTitle, kind.publicationLeftAxisTitle}) {
        QVERIFY2(!ChartText(text).contains(japanese), text);
      }
    }
  }

  void plotMessagesHaveBothTextsWithTheSameParameters() {
    for (const MessageKind& kind : kPlotMessages) {
      // Two empty texts would have equal parameters, so emptiness is checked separately.
      // std::string makes the comparison one of contents, not of pointers.
      QVERIFY(std::string(kind.japanese) != "" && std::string(kind.english) != "");
      QVERIFY2(MessageParameters(kind.japanese) == MessageParameters(kind.english), kind.japanese);
    }
  }

 private:
  // Members are destroyed in reverse order, which would take the graph window first; cleanup()
  // resets them explicitly in the order needed.
  std::unique_ptr<TForm1> main_;
  std::unique_ptr<TForm2> graph_;
};

#include "language_test.moc"

// Returns QtTest's count of failed tests, 0 when all pass. The tests create widgets, so a
// QApplication must already exist.
int RunLanguageTests(int argc, char** argv) {
  LanguageTest test;
  return QTest::qExec(&test, argc, argv);
}
