#pragma once

// Marks a text of a table that a window shows, so that Qt's lupdate lists it for translation
// (under `scope`); the text itself is unchanged. The definition is Qt's own, so that the two may
// meet in one file.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
