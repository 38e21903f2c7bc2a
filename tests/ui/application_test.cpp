/*
 * Checks the application around the windows: the title and file name taken from the program's
 * path, Qt's translated texts, the style's icons, errors that escape an event, and the end of the
 * program. It needs a running CarrierApplication, which the last test casts qApp to and hands to
 * RunCarrier.
 */
#include "ui/app/application.h"

#include <QTimer>
#include <QtTest>

#include "base/exceptions.h"
#include "recording_presenter.h"
#include "ui/app/application_style.h"
#include "ui/app/application_title.h"
#include "ui/app/startup.h"
#include "ui/graph_window/Unit2.h"
#include "ui/main_window/Unit1.h"

class ApplicationTest : public QObject {
  Q_OBJECT

 private slots:
  // QTest runs titleFromTheProgramFile once for each row. The title is the part after the last
  // slash or backslash, cut at its first dot, with every letter but the first in lower case:
  // "AB.CD.EXE" gives "Ab".
  void titleFromTheProgramFile_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("windows path") << "C:\\Tools\\CARRIER.EXE"
                                  << "Carrier";
    QTest::newRow("first dot cuts") << "D:\\a\\Semi.old.exe"
                                    << "Semi";
    QTest::newRow("two letters") << "C:\\x\\AB.CD.EXE"
                                 << "Ab";
    QTest::newRow("no dot") << "C:\\x\\CarrierCalc"
                            << "Carriercalc";
    QTest::newRow("unix path") << "/usr/local/bin/Carrier"
                               << "Carrier";
    // The folders must go before the dot is looked for, or this path would be cut inside "v1.2".
    QTest::newRow("dot in a folder") << "/opt/v1.2/CARRIER"
                                     << "Carrier";
    QTest::newRow("mixed separators") << "/home/u\\BIN.X/SEMI.x"
                                      << "Semi";
    // The first letter is kept as it is, not raised.
    QTest::newRow("first letter kept") << "/bin/carrier"
                                       << "carrier";
    QTest::newRow("japanese") << "/bin/キャリアCALC.bin"
                              << "キャリアcalc";
    QTest::newRow("nothing before the dot") << "/bin/.hidden"
                                            << "";
  }

  void titleFromTheProgramFile() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitle(path), title);
  }

  void programFileName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("windows path") << "C:\\Tools\\CARRIER.EXE"
                                  << "CARRIER.EXE";
    // A drive's colon ends the folder part too. Unlike the title, the file name keeps its
    // extension and case.
    QTest::newRow("drive only") << "C:CARRIER.EXE"
                                << "CARRIER.EXE";
    QTest::newRow("unix path") << "/usr/bin/carrier"
                               << "carrier";
    QTest::newRow("bare name") << "carrier.bin"
                               << "carrier.bin";
  }

  void programFileName() {
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(ProgramFileName(path), name);
  }

  // Qt's own texts, in the file dialogs for one, are Japanese like the rest of the program.
  void qtDialogsSpeakJapanese() {
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("アドレス:"));
  }

  // The overflow buttons' icons are read when first drawn, and then are the style's own.
  void overflowIconsAreTheStylesOwn() {
    QCOMPARE(QApplication::style()->metaObject()->className(), "ApplicationStyle");
    ApplicationStyle style;
    QStyle* base = style.baseStyle();
    for (QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_DialogOkButton}) {
      const QIcon deferred = style.standardIcon(which);
      const QIcon own = base->standardIcon(which);
      // Two null icons would pass the comparisons below, so this is checked first.
      QVERIFY(!deferred.isNull());
      QCOMPARE(deferred.availableSizes(), own.availableSizes());
      QCOMPARE(deferred.pixmap(16).toImage(), own.pixmap(16).toImage());
    }
  }

  // An error that escapes a handler is caught at the event dispatch and shown; the program
  // goes on.
  void errorsLeavingAnEventAreShown() {
    RecordingPresenter boxes;
    QObject target;
    // The zero timer fires only once events are processed, so the throw happens inside qWait and
    // passes through the application's event dispatch.
    QTimer::singleShot(0, &target, [] { throw EZeroDivide(); });
    QTest::qWait(20);
    QCOMPARE(boxes.boxes.size(), 1u);
    QCOMPARE(boxes.boxes[0].text, QStringLiteral("0 による浮動小数点数除算."));
    QCOMPARE(boxes.boxes[0].caption, CarrierApplication::Title());
  }

  // Closing the main window ends the program at once, even while the graph window is open,
  // and the exit status is 0.
  void closingTheMainWindowEndsTheProgram() {
    bool graphWindowWasVisible = false;
    bool graphWindowHiddenAtStart = false;
    // Queued beforehand because RunCarrier returns only after the main window has closed. The
    // flags are recorded inside the callback since both forms are gone by the time the checks run.
    QTimer::singleShot(0, [&] {
      graphWindowHiddenAtStart = Form2 != nullptr && !Form2->isVisible();
      Form2->show();
      graphWindowWasVisible = Form2->isVisible();
      Form1->close();
    });
    const int status = RunCarrier(*static_cast<CarrierApplication*>(qApp));
    QCOMPARE(status, 0);
    QVERIFY(graphWindowHiddenAtStart);
    QVERIFY(graphWindowWasVisible);
    QVERIFY(Form1 == nullptr && Form2 == nullptr);
  }
};

#include "application_test.moc"

// Returns qExec's result, which is 0 when every test passed.
int RunApplicationTests(int argc, char** argv) {
  ApplicationTest test;
  return QTest::qExec(&test, argc, argv);
}
