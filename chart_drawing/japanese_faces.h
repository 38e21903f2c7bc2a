#pragma once

#include <QString>

// The Japanese faces the windows and charts are drawn in. The window descriptions name the
// Windows faces ＭＳ Ｐゴシック and ＭＳ Ｐ明朝; the IPA faces have the same metrics and are
// named directly (also in the .ui files). A face the system lacks would cost a fontconfig fallback
// query for every script of every text before a substitute was tried: named through
// substitutions, the main window's fonts took a fifth of its start-up.
inline const QString kGothicFace = QStringLiteral("IPAPGothic");  // for ＭＳ Ｐゴシック
inline const QString kMinchoFace = QStringLiteral("IPAPMincho");  // for ＭＳ Ｐ明朝
