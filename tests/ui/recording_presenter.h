#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "ui/app/message_boxes.h"

// Stands in for the message boxes: records every box instead of showing it, and can run a
// look at the program's state at the moment each box would be up.
class RecordingPresenter : public MessageBoxPresenter {
 public:
  enum class Kind { Error, ErrorOfferingToHide, Information, Warning };
  struct Box {
    QString text;
    QString caption;
    Kind kind = Kind::Error;
  };

  RecordingPresenter() { SetMessageBoxPresenter(this); }
  ~RecordingPresenter() override { SetMessageBoxPresenter(nullptr); }
  RecordingPresenter(const RecordingPresenter&) = delete;
  RecordingPresenter& operator=(const RecordingPresenter&) = delete;

  void ShowErrorBox(const QString& text, const QString& caption) override {
    Record({text, caption, Kind::Error});
  }
  bool ShowErrorBoxOfferingToHideTheRest(const QString& text, const QString& caption) override {
    Record({text, caption, Kind::ErrorOfferingToHide});
    return tickHideTheRest;
  }
  void ShowInformationBox(const QString& text, const QString& caption) override {
    Record({text, caption, Kind::Information});
  }
  void ShowWarningBox(const QString& text, const QString& caption) override {
    Record({text, caption, Kind::Warning});
  }

  std::vector<Box> boxes;
  std::function<void()> whileShown;
  bool tickHideTheRest = false;  // the answer to the math error box's check box

 private:
  void Record(Box box) {
    boxes.push_back(std::move(box));
    if (whileShown) whileShown();
  }
};
