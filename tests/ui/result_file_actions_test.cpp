/*
 * Exercises saving and opening the result table the way a user does, by clicking the window's
 * buttons: Button1 fills the table, Button2 saves it and Button3 loads a file into it. A
 * DialogAnswer chooses the path in place of the user and a RecordingPresenter collects the message
 * boxes, so no test waits for input. Both install themselves as a global hook on construction and
 * take it out on destruction, so each has to exist before the click that needs it. The checks then
 * compare the file's bytes, the table's cells and the recorded boxes.
 */
#include <sys/stat.h>

#include <QFileDialog>
#include <QFileSystemModel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "recording_presenter.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/file_dialog_columns.h"
#include "ui/main_window/result_file_dialog.h"

namespace {

// Answers the file dialogs in the user's place: selects `path` and confirms it, or cancels when
// `path` is empty. Keeps what the dialog showed when it came up.
class DialogAnswer {
 public:
  // The runner captures `this`, so the object must stay at one address until the destructor clears
  // the runner; that is why copying is deleted.
  explicit DialogAnswer(QString path) : path_(std::move(path)) {
    SetFileDialogRunner([this](QFileDialog& dialog) {
      // Read before selectFile below, so this is the name the window proposed and not the one
      // chosen here; value(0) gives an empty string when nothing is selected.
      shownName = dialog.selectedFiles().value(0);
      nameFilters = dialog.nameFilters();
      acceptMode = dialog.acceptMode();
      defaultSuffix = dialog.defaultSuffix();
      confirmsOverwrite = !dialog.testOption(QFileDialog::DontConfirmOverwrite);
      if (path_.isEmpty()) return false;
      dialog.selectFile(path_);
      return true;
    });
  }
  ~DialogAnswer() { SetFileDialogRunner({}); }
  DialogAnswer(const DialogAnswer&) = delete;
  DialogAnswer& operator=(const DialogAnswer&) = delete;

  QString shownName;
  QStringList nameFilters;
  QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
  QString defaultSuffix;
  bool confirmsOverwrite = true;

 private:
  QString path_;
};

// A file that cannot be opened gives an empty array, which then fails the caller's content checks.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Every test gets a fresh window from init, but the folder is shared by the whole run, so each
// test uses file names of its own.
class ResultFileActionsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<TForm1>();
    window_->UseDecimalSeparator(".");  // whatever the machine's regional setting
    QVERIFY(folder_.isValid());
  }
  void cleanup() { window_.reset(); }

  void savesAndOpensTheTable() {
    RecordingPresenter boxes;
    QTest::mouseClick(window_->Button1, Qt::LeftButton);
    const QString path = folder_.filePath("sweep.txt");
    {
      DialogAnswer answer(path);
      QTest::mouseClick(window_->Button2, Qt::LeftButton);
      QCOMPARE(answer.acceptMode, QFileDialog::AcceptSave);
      QCOMPARE(answer.nameFilters, QStringList{"テキストファイル(*.txt)"});
      QCOMPARE(answer.defaultSuffix, QStringLiteral("txt"));
      QVERIFY(!answer.confirmsOverwrite);
    }
    const QByteArray saved = FileBytes(path);
    // One line end per data row: 100 rows, from 10 to 1000.
    QCOMPARE(saved.count("\r\n"), 100);
    QVERIFY(saved.startsWith("10 1.0929 628.937 0 \r\n"));

    // Arguments are column, then row. Data rows count from 1, so row 30 holds 300 and row 100
    // holds 1000.
    const std::string before = window_->Results().GetCellText(2, 30);
    window_->Memo3->setPlainText("80");
    QTest::mouseClick(window_->Button1, Qt::LeftButton);
    // The table must differ from the saved one here; otherwise the comparison after opening would
    // pass even if the load did nothing.
    QVERIFY(window_->Results().GetCellText(2, 30) != before);
    {
      DialogAnswer answer(path);
      QTest::mouseClick(window_->Button3, Qt::LeftButton);
      QCOMPARE(answer.acceptMode, QFileDialog::AcceptOpen);
    }
    QCOMPARE(window_->Results().GetCellText(2, 30), before);
    QCOMPARE(window_->Results().GetCellText(0, 100), std::string("1000"));
    QCOMPARE(window_->Memo3->toPlainText(), QStringLiteral("80"));  // inputs untouched
    QVERIFY(boxes.boxes.empty());
  }

  // "txt" is added to a name typed without an extension; each dialog comes up with the name
  // last confirmed in it, and a cancel changes nothing.
  void dialogsAddTheExtensionAndRememberTheirNames() {
    RecordingPresenter boxes;
    QTest::mouseClick(window_->Button1, Qt::LeftButton);
    const QString typed = folder_.filePath("plain");
    {
      DialogAnswer answer(typed);
      QTest::mouseClick(window_->Button2, Qt::LeftButton);
    }
    QVERIFY(QFile::exists(typed + ".txt"));
    {
      // The empty path makes the runner return false, which is a cancel.
      DialogAnswer cancel{QString()};
      QTest::mouseClick(window_->Button2, Qt::LeftButton);
      QCOMPARE(cancel.shownName, typed + ".txt");
    }
    {
      DialogAnswer answer(folder_.filePath("other.txt"));
      QTest::mouseClick(window_->Button2, Qt::LeftButton);
      QCOMPARE(answer.shownName, typed + ".txt");  // the cancel did not change it
    }
    {
      DialogAnswer cancel{QString()};
      QTest::mouseClick(window_->Button3, Qt::LeftButton);
      // The open dialog has not been confirmed in this window, so the name confirmed in the save
      // dialog must not appear in it.
      QVERIFY(cancel.shownName.isEmpty() || QFileInfo(cancel.shownName).isDir());
    }
    QVERIFY(boxes.boxes.empty());
  }

  // The empty table's first cell fails to convert to a number, so the message quotes an empty text
  // and no file may be left at the chosen path.
  void saveBeforeAnyCalculationNamesTheEmptyCell() {
    RecordingPresenter boxes;
    const QString path = folder_.filePath("never.txt");
    DialogAnswer answer(path);
    QTest::mouseClick(window_->Button2, Qt::LeftButton);
    QCOMPARE(boxes.boxes.size(), 1u);
    QCOMPARE(boxes.boxes[0].text, QStringLiteral("'' は浮動小数点数ではありません."));
    QVERIFY(!QFile::exists(path));
  }

  void failuresAreReportedAndTheTableKept() {
    RecordingPresenter boxes;
    QTest::mouseClick(window_->Button1, Qt::LeftButton);
    const std::string row30 = window_->Results().GetCellText(1, 30);
    const QString missing = folder_.filePath("missing.txt");
    {
      DialogAnswer answer(missing);
      QTest::mouseClick(window_->Button3, Qt::LeftButton);
    }
    QCOMPARE(boxes.boxes.size(), 1u);
    QCOMPARE(boxes.boxes[0].text,
             "'" + missing + "' を開けません: ファイルまたはフォルダーがありません.");
    QCOMPARE(window_->Results().GetCellText(1, 30), row30);

    // The folder "no" is never created, so the file cannot be created in it either.
    const QString unwritable = folder_.filePath("no/folder.txt");
    {
      DialogAnswer answer(unwritable);
      QTest::mouseClick(window_->Button2, Qt::LeftButton);
    }
    QCOMPARE(boxes.boxes.size(), 2u);
    // The boxes accumulate, so the second failure is at index 1. Just the start of its text is
    // compared, leaving the reason that follows open.
    QVERIFY(boxes.boxes[1].text.startsWith("'" + unwritable + "' に保存できません: "));
  }

  // A file damaged in row 3 loads as always, and a box with the warning icon says where it ran
  // out: what was loaded is not all the file meant.
  void damagedFileLoadsWithANotice() {
    RecordingPresenter boxes;
    const QString path = folder_.filePath("damaged.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("10 1 2 3 \r\n20 1 2 3 \r\n30 1 , 3 \r\n");
    // Closing flushes the buffered bytes, so the window reads the complete file.
    file.close();
    {
      DialogAnswer answer(path);
      QTest::mouseClick(window_->Button3, Qt::LeftButton);
    }
    QCOMPARE(boxes.boxes.size(), 1u);
    QCOMPARE(boxes.boxes[0].kind, RecordingPresenter::Kind::Warning);
    QCOMPARE(boxes.boxes[0].text,
             "'" + path +
                 "' の 3 行目 n(T) から読み取れませんでした。以降の行は直前の値の繰り返しです。");
    QCOMPARE(window_->Results().GetCellText(0, 3), std::string("0030"));
    // Row 3 yields 30 and 1 before the comma stops it at column 2. That column keeps the 2 of row
    // 2, and the repetition carries it down to row 100.
    QCOMPARE(window_->Results().GetCellText(2, 100), std::string("2.00000E+00"));
  }

  // A FIFO is refused at once instead of blocking the window.
  void fifoIsRefusedAtOnce() {
    RecordingPresenter boxes;
    const QString fifo = folder_.filePath("fifo.txt");
    // Nothing opens this FIFO for writing, so a plain blocking open for reading would never return
    // and the test would hang.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    {
      DialogAnswer answer(fifo);
      QTest::mouseClick(window_->Button3, Qt::LeftButton);
    }
    QCOMPARE(boxes.boxes.size(), 1u);
    QCOMPARE(boxes.boxes[0].text, "'" + fifo + "' は通常のファイルではありません.");
  }

  // The dialogs' detail columns read whole and in Japanese.
  void dialogColumnsReadInJapanese() {
    // A folder apart from folder_, whose files from other tests would upset the count of two rows.
    QTemporaryDir folder;
    QFile file(folder.filePath("result.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(QDir(folder.path()).mkdir("folder"));
    QFileSystemModel files;
    JapaneseFileColumns columns;
    columns.setSourceModel(&files);
    const QModelIndex root = columns.mapFromSource(files.setRootPath(folder.path()));
    // QFileSystemModel lists a folder in the background, so the rows are awaited with the event
    // loop running.
    QTRY_COMPARE(columns.rowCount(root), 2);
    QStringList types;
    for (int row = 0; row < 2; ++row) {
      types << columns.index(row, JapaneseFileColumns::kTypeColumn, root).data().toString();
      QVERIFY(
          QRegularExpression(R"(^\d{4}/\d\d/\d\d \d\d:\d\d$)")
              .match(columns.index(row, JapaneseFileColumns::kDateColumn, root).data().toString())
              .hasMatch());
    }
    // Sorting makes the check independent of the model's row order; Latin "TXT" sorts before the
    // katakana.
    types.sort();
    QCOMPARE(types, (QStringList{"TXT ファイル", "フォルダー"}));

    // The dialog has no parent to delete it, so the unique_ptr owns it.
    std::unique_ptr<QFileDialog> dialog(MakeResultFileDialog(nullptr, QFileDialog::AcceptOpen));
    QVERIFY(dialog->width() >= 760);
    QVERIFY(qobject_cast<JapaneseFileColumns*>(dialog->proxyModel()) != nullptr);
  }

 private:
  std::unique_ptr<TForm1> window_;
  QTemporaryDir folder_;
};

#include "result_file_actions_test.moc"

// qExec returns 0 when all tests pass, and main combines the results of the classes with a bitwise
// OR.
int RunResultFileActionsTests(int argc, char** argv) {
  ResultFileActionsTest test;
  return QTest::qExec(&test, argc, argv);
}
