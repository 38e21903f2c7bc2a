#include "ui/app/window_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <memory>

#include "chart_drawing/keep_translated.h"

namespace {

const QString kLanguageKey = QStringLiteral("language");

// The translators in use, owned by the application object; null until first needed.
QTranslator* programTexts = nullptr;  // carrier_en
QTranslator* qtTexts = nullptr;       // qtbase_ja
std::optional<Language> inUse;

QString TranslationsFolder() {
  return QDir(QCoreApplication::applicationDirPath())
      .absoluteFilePath(QStringLiteral("../share/carrier/translations"));
}

void Remove(QTranslator*& translator) {
  if (translator == nullptr) return;
  QCoreApplication::removeTranslator(translator);
  delete translator;
  translator = nullptr;
}

QSettings Settings() { return QSettings(QStringLiteral("carrier"), QStringLiteral("carrier")); }

}  // namespace

Language StartUpLanguage(std::optional<Language> fromArguments) {
  if (fromArguments) return *fromArguments;
  if (const std::optional<Language> fromEnvironment = LanguageFromEnvironment()) {
    return *fromEnvironment;
  }
  const QString remembered = Settings().value(kLanguageKey).toString();
  return FindLanguage(remembered.toStdString()).value_or(Language::Japanese);
}

bool UseLanguage(Language language) {
  if (inUse == language) return true;
  ListenForLanguageChanges();  // before the first change
  // Each translator that comes or goes sends the change that retranslates the texts.
  auto texts = std::make_unique<QTranslator>(QCoreApplication::instance());
  const bool loaded =
      language == Language::English
          ? texts->load(QStringLiteral("carrier_en"), TranslationsFolder())
          : texts->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  // Without its file English cannot be spoken; Japanese can, only Qt's own texts stay English.
  if (!loaded && language == Language::English) return false;
  SetLanguage(language);
  inUse = language;
  Remove(programTexts);
  Remove(qtTexts);
  if (loaded) {
    QTranslator*& slot = language == Language::English ? programTexts : qtTexts;
    slot = texts.release();
    QCoreApplication::installTranslator(slot);
  }
  return true;
}

void RememberLanguage(Language language) {
  Settings().setValue(kLanguageKey,
                      QString::fromLatin1(language == Language::English ? "en" : "ja"));
}

