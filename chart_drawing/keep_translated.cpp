#include "chart_drawing/keep_translated.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// Tells the texts kept by KeepTranslated that the language changed: Qt sends the application
// object QEvent::LanguageChange whenever a translator comes or goes.
class LanguageChanges : public QObject {
  Q_OBJECT

 public:
  LanguageChanges() { QCoreApplication::instance()->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange) {
      emit Changed();
    }
    return false;
  }

 signals:
  void Changed();
};

LanguageChanges& Changes() {
  static auto* changes = [] {
    auto* made = new LanguageChanges;
    made->setParent(QCoreApplication::instance());
    return made;
  }();
  return *changes;
}

}  // namespace

void ListenForLanguageChanges() { Changes(); }

void KeepTranslated(QObject* owner, std::function<void()> apply) {
  apply();
  QObject::connect(&Changes(), &LanguageChanges::Changed, owner, std::move(apply));
}

#include "keep_translated.moc"
