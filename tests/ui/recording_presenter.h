#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "ui/message_boxes.h"

// Stands in for the message boxes: records every box instead of showing it, and can run a
// look at the program's state at the moment each box would be up.
class RecordingPresenter : public MessageBoxPresenter {
 public:
  struct Box {
    QString text;
    QString caption;
  };

  RecordingPresenter() { SetMessageBoxPresenter(this); }
  ~RecordingPresenter() override { SetMessageBoxPresenter(nullptr); }
  RecordingPresenter(const RecordingPresenter&) = delete;
  RecordingPresenter& operator=(const RecordingPresenter&) = delete;

  void ShowErrorBox(const QString& text, const QString& caption) override {
    boxes.push_back({text, caption});
    if (whileShown) whileShown();
  }

  std::vector<Box> boxes;
  std::function<void()> whileShown;
};
