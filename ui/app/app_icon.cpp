/*
 * Draws the icon on a grid of 16 by 16 units, so that one drawing fits every size, and collects
 * three sizes of it in a QIcon.
 */
#include "ui/app/app_icon.h"

#include <QPixmap>

void PaintApplicationIcon(QPainter& painter, qreal size) {
  painter.setRenderHint(QPainter::Antialiasing);
  // At size 32 a unit is 2 pixels, and the upper band covers 28 by 8 pixels from (2, 2).
  const qreal unit = size / 16.0;
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x2B, 0x57, 0x9A));  // conduction band
  painter.drawRect(QRectF(1 * unit, 1 * unit, 14 * unit, 4 * unit));
  painter.setBrush(QColor(0x4A, 0x8C, 0x3F));  // valence band
  painter.drawRect(QRectF(1 * unit, 11 * unit, 14 * unit, 4 * unit));
  painter.setPen(QPen(QColor(0xD0, 0x21, 0x21), 1.5 * unit));  // Fermi level
  painter.drawLine(QPointF(1 * unit, 7 * unit), QPointF(15 * unit, 9 * unit));
}

QIcon MakeApplicationIcon() {
  QIcon icon;
  for (int size : {16, 32, 64}) {
    QPixmap pixmap(size, size);
    // A new pixmap's contents are undefined until filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    PaintApplicationIcon(painter, size);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}
