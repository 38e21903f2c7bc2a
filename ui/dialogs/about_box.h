#pragma once

#include <QString>
#include <QWidget>

// The text of the About box: the program, its version and its licence.
QString AboutText();

// ヘルプ → バージョン情報: a modal box with AboutText.
void ShowAboutBox(QWidget* parent);
