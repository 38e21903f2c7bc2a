#pragma once

#include <QPlainTextEdit>

// An input box of the main window: a plain-text box that holds at most kMaximumLength characters.
// A longer paste or drop is cut there before it is laid out (a megabyte of text would freeze the
// window for minutes), and typing stops there; each cut is announced by Truncated.
class InputBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  static constexpr int kMaximumLength = 4096;

  explicit InputBox(QWidget* parent = nullptr);

 signals:
  void Truncated();

 protected:
  void insertFromMimeData(const QMimeData* source) override;

 private:
  void CutToMaximumLength();
  int Length() const;
};
