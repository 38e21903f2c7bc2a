#include "ui/chart_export.h"

#include <qcustomplot.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QTemporaryFile>

#include "base/exceptions.h"
#include "results/atomic_file_write.h"

namespace {

QByteArray PngBytes(QCustomPlot& chart, int width, int height, double scale) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  chart.toPixmap(width, height, scale).save(&buffer, "PNG");
  return bytes;
}

// The generic family that stands behind a face in an SVG reader that does not have it.
QString GenericFamily(const QString& face) {
  const bool serif =
      (face.contains(QStringLiteral("Mincho")) || face.contains(QStringLiteral("明朝")) ||
       face.contains(QStringLiteral("Serif"))) &&
      !face.contains(QStringLiteral("Sans"));
  return serif ? QStringLiteral("serif") : QStringLiteral("sans-serif");
}

// The chart names its faces as the window descriptions do ("ＭＳ Ｐ明朝"), which this system
// substitutes and no SVG reader has: each is replaced by the face actually drawn, followed by a
// generic family.
QByteArray WithFacesUsed(const QByteArray& svg) {
  static const QRegularExpression kFamily(QStringLiteral("font-family=\"([^\"]*)\""));
  QString text = QString::fromUtf8(svg);
  QString result;
  qsizetype copied = 0;
  for (QRegularExpressionMatchIterator it = kFamily.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    const QString face = QFontInfo(QFont(match.captured(1))).family();
    result += QStringView(text).mid(copied, match.capturedStart() - copied);
    result +=
        QStringLiteral("font-family=\"'%1', %2\"").arg(face.toHtmlEscaped(), GenericFamily(face));
    copied = match.capturedEnd();
  }
  result += QStringView(text).mid(copied);
  return result.toUtf8();
}

QByteArray SvgBytes(QCustomPlot& chart, int width, int height) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  // The screen's resolution, so that texts sized in points come out as large as on screen
  // beside those sized in pixels.
  generator.setResolution(chart.logicalDpiX());
  generator.setOutputDevice(&buffer);
  generator.setSize(QSize(width, height));
  generator.setViewBox(QRect(0, 0, width, height));
  generator.setTitle(QStringLiteral("carrier"));
  QCPPainter painter;
  if (painter.begin(&generator)) {
    chart.toPainter(&painter, width, height);
    painter.end();
  }
  return WithFacesUsed(bytes);
}

// QCustomPlot writes PDF only to a named file: a scratch file, read back.
QByteArray PdfBytes(QCustomPlot& chart, int width, int height) {
  QTemporaryFile scratch;
  if (!scratch.open()) return {};
  scratch.close();
  if (!chart.savePdf(scratch.fileName(), width, height)) return {};
  QFile written(scratch.fileName());
  return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
}

}  // namespace

QByteArray ChartImage(QCustomPlot& chart, const QString& format, int width, int height,
                      double scale) {
  if (format == QStringLiteral("png")) return PngBytes(chart, width, height, scale);
  if (format == QStringLiteral("svg")) return SvgBytes(chart, width, height);
  if (format == QStringLiteral("pdf")) return PdfBytes(chart, width, height);
  return {};
}

void SaveChartImage(QCustomPlot& chart, const QString& path, int width, int height, double scale) {
  const QString format = QFileInfo(path).suffix().toLower();
  if (format != QStringLiteral("png") && format != QStringLiteral("svg") &&
      format != QStringLiteral("pdf")) {
    throw EInOutError("'" + path.toStdString() +
                      "' の形式が分かりません (拡張子は .png, .svg, .pdf のどれかです)");
  }
  if (format == QStringLiteral("png") &&
      static_cast<double>(width) * height * scale * scale > kMostRasterPixels) {
    throw EInOutError(
        "'" + path.toStdString() + "' の画像が大きすぎます (" + std::to_string(width) + " x " +
        std::to_string(height) + " x " + QString::number(scale).toStdString() + "^2 ピクセル; " +
        std::to_string(static_cast<long>(kMostRasterPixels / 1000000)) + " メガピクセルまで)");
  }
  const QByteArray bytes = ChartImage(chart, format, width, height, scale);
  if (bytes.isEmpty()) {
    throw EInOutError("'" + path.toStdString() + "' の画像を作れませんでした");
  }
  WriteFileAtomically(QFile::encodeName(path).toStdString(),
                      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
