#pragma once

#include <QObject>
#include <functional>

// Texts that follow the language: Qt sends the application QEvent::LanguageChange whenever a
// translator comes or goes, and each text kept here is set again.

// Runs `apply` now and again after every language change, for as long as `owner` lives: the way
// a text set outside a window description (a menu item, a chart title) stays in the chosen
// language.
void KeepTranslated(QObject* owner, std::function<void()> apply);

// Listens for the changes from now on (before the first translator is installed).
void ListenForLanguageChanges();
