/*
 * Enforces the length limit at two points: pasted or dropped text is shortened before insertion,
 * and any other change is cut afterwards through textChanged.
 */
#include "ui/main_window/input_box.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

InputBox::InputBox(QWidget* parent) : QPlainTextEdit(parent) {
  connect(this, &QPlainTextEdit::textChanged, this, &InputBox::CutToMaximumLength);
}

int InputBox::Length() const {
  // The document counts a closing paragraph separator besides the characters.
  return document()->characterCount() - 1;
}

void InputBox::insertFromMimeData(const QMimeData* source) {
  if (source == nullptr || !source->hasText()) return;
  QTextCursor cursor = textCursor();
  // Selected text is about to be replaced, so it counts as free: with 4090 characters and 10
  // selected, room is 4096 - 4080 = 16.
  const int room = kMaximumLength - (Length() - (cursor.selectionEnd() - cursor.selectionStart()));
  QString text = source->text();
  if (text.size() > room) {
    text.truncate(std::max(room, 0));
    cursor.insertText(text);
    setTextCursor(cursor);
    emit Truncated();
    return;
  }
  cursor.insertText(text);
  setTextCursor(cursor);
}

void InputBox::CutToMaximumLength() {
  if (Length() <= kMaximumLength) return;
  QTextCursor cursor(document());
  cursor.setPosition(kMaximumLength);
  cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  // This fires textChanged again; the nested call finds the length within the limit and returns.
  cursor.removeSelectedText();
  emit Truncated();
}
