// Writes the program's icon as the files a desktop's menu finds: an SVG and PNGs at the sizes of
// the hicolor theme, all from the drawing the program paints its window icon with.
//   icon_export OUTPUT_FOLDER NAME
// writes OUTPUT_FOLDER/scalable/apps/NAME.svg and OUTPUT_FOLDER/SIZExSIZE/apps/NAME.png.
#include <QDir>
#include <QImage>
#include <QSvgGenerator>
#include <cstdio>

#include "ui/app/app_icon.h"

namespace {

constexpr int kSvgSize = 64;

bool WriteSvg(const QString& path) {
  QSvgGenerator generator;
  generator.setFileName(path);
  generator.setSize(QSize(kSvgSize, kSvgSize));
  generator.setViewBox(QRect(0, 0, kSvgSize, kSvgSize));
  generator.setTitle(QStringLiteral("carrier"));
  QPainter painter;
  if (!painter.begin(&generator)) return false;
  PaintApplicationIcon(painter, kSvgSize);
  return painter.end();
}

bool WritePng(const QString& path, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  PaintApplicationIcon(painter, size);
  painter.end();
  return image.save(path, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: icon_export OUTPUT_FOLDER NAME\n", stderr);
    return 2;
  }
  const QDir output(QString::fromLocal8Bit(argv[1]));
  const QString name = QString::fromLocal8Bit(argv[2]);
  bool written = output.mkpath(QStringLiteral("scalable/apps")) &&
                 WriteSvg(output.filePath(QStringLiteral("scalable/apps/%1.svg").arg(name)));
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const QString folder = QStringLiteral("%1x%1/apps").arg(size);
    written = written && output.mkpath(folder) &&
              WritePng(output.filePath(QStringLiteral("%1/%2.png").arg(folder, name)), size);
  }
  if (!written) {
    std::fprintf(stderr, "icon_export: cannot write the icons into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
