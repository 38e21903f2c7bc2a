/*
 * Derives the program's captions from its path by text alone, without looking at the file system.
 */
#include "ui/app/application_title.h"

#include <QCoreApplication>

namespace {

// Gives -1 when there is neither separator, so that the callers' + 1 starts at the whole text.
qsizetype LastSeparator(const QString& path) {
  return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}

}  // namespace

QString ApplicationTitle(const QString& programPath) {
  QString name = programPath.mid(LastSeparator(programPath) + 1);
  if (const qsizetype dot = name.indexOf(QLatin1Char('.')); dot >= 0) name.truncate(dot);
  if (name.isEmpty()) return name;
  return name.left(1) + name.mid(1).toLower();
}

QString ProgramFileName(const QString& programPath) {
  qsizetype separator = LastSeparator(programPath);
  // "C:CARRIER.EXE" has its colon at 1 and gives "CARRIER.EXE".
  if (separator < 0) separator = programPath.lastIndexOf(QLatin1Char(':'));
  return programPath.mid(separator + 1);
}

// Qt knows the path only once the application object exists.
QString RunningApplicationTitle() {
  return ApplicationTitle(QCoreApplication::applicationFilePath());
}

QString RunningProgramFileName() {
  return ProgramFileName(QCoreApplication::applicationFilePath());
}
