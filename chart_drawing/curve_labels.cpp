/*
 * Shortens and wraps legend names by treating a label as a list of items: both functions split it
 * through Items, so runs of spaces and line ends collapse to single separators.
 */
#include "chart_drawing/curve_labels.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

QStringList Items(const QString& label) {
  static const QRegularExpression kBetweenItems(QStringLiteral("\\s+"));
  return label.split(kBetweenItems, Qt::SkipEmptyParts);
}

}  // namespace

QString LabelDifferingFrom(const QString& label, const QString& current) {
  const QStringList theirs = Items(current);
  QStringList own;
  for (const QString& item : Items(label)) {
    if (!theirs.contains(item)) own << item;
  }
  return own.isEmpty() ? Items(label).join(QLatin1Char(' ')) : own.join(QLatin1Char(' '));
}

QString WrappedLabel(const QString& label, int longest) {
  QString wrapped, line;
  for (const QString& item : Items(label)) {
    // With `longest` 10, "Si ND1=1e16" needs 2 + 1 + 8 = 11 characters and breaks after "Si"; an
    // item longer than the limit is kept whole on its own line.
    if (!line.isEmpty() && line.size() + 1 + item.size() > longest) {
      wrapped += line + QLatin1Char('\n');
      line.clear();
    }
    line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + item;
  }
  return wrapped + line;
}
