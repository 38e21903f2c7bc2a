#include "chart_drawing/chart_export.h"

#include <qcustomplot.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QTemporaryFile>
#include <cmath>

#include "base/exceptions.h"
#include "chart_drawing/chart_style.h"
#include "number_texts/atomic_file_write.h"

namespace {

int DotsPerInch(const ImageSize& size) {
  return size.dotsPerInch > 0 ? size.dotsPerInch : kDefaultDotsPerInch;
}

QByteArray PngBytes(QCustomPlot& chart, QSize layout, const ImageSize& size) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImage image = chart.toPixmap(layout.width(), layout.height(), size.scale).toImage();
  if (size.dotsPerInch > 0 || size.millimetres) {
    const int dotsPerMetre =
        static_cast<int>(std::lround(DotsPerInch(size) * 1000 / kMillimetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
  }
  image.save(&buffer, "PNG");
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

// Each face the chart names is replaced by the face actually drawn (the one fontconfig chose when
// the named face is missing), followed by a generic family for an SVG reader that has neither.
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

QByteArray SvgBytes(QCustomPlot& chart, QSize layout, const ImageSize& size) {
  const int width = layout.width(), height = layout.height();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  // The screen's resolution, so that texts sized in points come out as large as on screen
  // beside those sized in pixels; a printed size's, so that the SVG says it in mm.
  generator.setResolution(size.dotsPerInch > 0 || size.millimetres ? DotsPerInch(size)
                                                                   : chart.logicalDpiX());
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
// A printed size: the page in millimetres, the chart laid out at the resolution's pixels on it
// (laid out in points, the texts of a small figure would be hinted to whole points and misplaced).
QByteArray PrintedPdfBytes(QCustomPlot& chart, QSize layout, const ImageSize& size) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setCreator(QStringLiteral("carrier"));
  writer.setTitle(QStringLiteral("carrier"));
  writer.setResolution(DotsPerInch(size));
  writer.setPageLayout(QPageLayout(QPageSize(*size.millimetres, QPageSize::Millimeter),
                                   QPageLayout::Portrait, QMarginsF()));
  QCPPainter painter;
  if (!painter.begin(&writer)) return {};
  painter.setMode(QCPPainter::pmVectorized);
  chart.toPainter(&painter, layout.width(), layout.height());
  painter.end();
  return bytes;
}

QByteArray PdfBytes(QCustomPlot& chart, QSize layout) {
  const int width = layout.width(), height = layout.height();
  QTemporaryFile scratch;
  if (!scratch.open()) return {};
  scratch.close();
  if (!chart.savePdf(scratch.fileName(), width, height)) return {};
  QFile written(scratch.fileName());
  return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
}

}  // namespace

QSize LayoutSize(const ImageSize& size) {
  if (!size.millimetres) return {size.width, size.height};
  const double perMillimetre = DotsPerInch(size) / kMillimetresPerInch;
  return {static_cast<int>(std::lround(size.millimetres->width() * perMillimetre)),
          static_cast<int>(std::lround(size.millimetres->height() * perMillimetre))};
}

QByteArray ChartImage(QCustomPlot& chart, const QString& format, const ImageSize& size) {
  const QSize layout = LayoutSize(size);
  // Styled for the picture's layout and printed width, then again for the screen.
  StyleChartForSize(chart, layout.width(),
                    size.millimetres ? size.millimetres->width() : kOneColumnMillimetres);
  QByteArray bytes;
  if (format == QStringLiteral("png")) bytes = PngBytes(chart, layout, size);
  if (format == QStringLiteral("svg")) bytes = SvgBytes(chart, layout, size);
  if (format == QStringLiteral("pdf")) {
    bytes = size.millimetres ? PrintedPdfBytes(chart, layout, size) : PdfBytes(chart, layout);
  }
  StyleChartForSize(chart, chart.width(), kOneColumnMillimetres);
  return bytes;
}

void SaveChartImage(QCustomPlot& chart, const QString& path, const ImageSize& size) {
  const QString format = QFileInfo(path).suffix().toLower();
  if (format != QStringLiteral("png") && format != QStringLiteral("svg") &&
      format != QStringLiteral("pdf")) {
    throw EInOutError(
        QCoreApplication::translate(
            "ChartExport", "'%1' の形式が分かりません (拡張子は .png, .svg, .pdf のどれかです)")
            .arg(path)
            .toStdString());
  }
  const QSize layout = LayoutSize(size);
  if (format == QStringLiteral("png") &&
      static_cast<double>(layout.width()) * layout.height() * size.scale * size.scale >
          kMostRasterPixels) {
    throw EInOutError(
        QCoreApplication::translate(
            "ChartExport",
            "'%1' の画像が大きすぎます (%2 x %3 x %4^2 ピクセル; %5 メガピクセルまで)")
            .arg(path)
            .arg(layout.width())
            .arg(layout.height())
            .arg(QString::number(size.scale))
            .arg(static_cast<long>(kMostRasterPixels / 1000000))
            .toStdString());
  }
  const QByteArray bytes = ChartImage(chart, format, size);
  if (bytes.isEmpty()) {
    throw EInOutError(QCoreApplication::translate("ChartExport", "'%1' の画像を作れませんでした")
                          .arg(path)
                          .toStdString());
  }
  WriteFileAtomically(QFile::encodeName(path).toStdString(),
                      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
