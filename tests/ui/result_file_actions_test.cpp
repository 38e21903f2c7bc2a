#include <QFileDialog>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "recording_presenter.h"
#include "results/decimal_separator.h"
#include "ui/Unit1.h"
#include "ui/result_file_dialog.h"

namespace {

// Answers the file dialogs in the user's place: selects `path` and confirms it, or cancels when
// `path` is empty. Keeps what the dialog showed when it came up.
class DialogAnswer {
 public:
  explicit DialogAnswer(QString path) : path_(std::move(path)) {
    SetFileDialogRunner([this](QFileDialog& dialog) {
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

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class ResultFileActionsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    SetDecimalSeparator(".");
    window_ = std::make_unique<TForm1>();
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
    QCOMPARE(saved.count("\r\n"), 100);
    QVERIFY(saved.startsWith("10 1.0929 628.937 0 \r\n"));

    const std::string before = window_->Results().GetCellText(2, 30);
    window_->Memo3->setPlainText("80");
    QTest::mouseClick(window_->Button1, Qt::LeftButton);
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
      QVERIFY(cancel.shownName.isEmpty() || QFileInfo(cancel.shownName).isDir());
    }
    QVERIFY(boxes.boxes.empty());
  }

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
    QCOMPARE(boxes.boxes[0].text, "'" + missing + "' を開けません: ファイルまたはフォルダーがありません.");
    QCOMPARE(window_->Results().GetCellText(1, 30), row30);

    const QString unwritable = folder_.filePath("no/folder.txt");
    {
      DialogAnswer answer(unwritable);
      QTest::mouseClick(window_->Button2, Qt::LeftButton);
    }
    QCOMPARE(boxes.boxes.size(), 2u);
    QVERIFY(boxes.boxes[1].text.startsWith("'" + unwritable + "' に保存できません: "));
  }

 private:
  std::unique_ptr<TForm1> window_;
  QTemporaryDir folder_;
};

#include "result_file_actions_test.moc"

int RunResultFileActionsTests(int argc, char** argv) {
  ResultFileActionsTest test;
  return QTest::qExec(&test, argc, argv);
}
