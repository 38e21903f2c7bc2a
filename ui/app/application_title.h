#pragma once

#include <QString>

// The application's title, from the full path of the program file: the part after the last
// "/" (or "\"), cut at its first ".", every character after the first in lower case.
// "/opt/CARRIER.EXE" gives "Carrier", "D:\a\Semi.old.exe" gives "Semi".
QString ApplicationTitle(const QString& programPath);

// The program file's name with its extension: the part of the path after the last "/" or "\",
// or, where there is neither, after the last ":". The caption of the math error box.
QString ProgramFileName(const QString& programPath);

// The same two of the running program: the captions of the error box and the math error box.
QString RunningApplicationTitle();
QString RunningProgramFileName();
