#pragma once

#include <QByteArray>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <optional>

#include "chart_drawing/picture_size.h"

class QCustomPlot;

// A chart as a picture file, what is on screen including overlays and fits: PNG (at a scale,
// for print), SVG (Qt Svg) or PDF (QCustomPlot's own), chosen by the file's suffix. The picture
// is made in memory first and written like a result file, so that a failure leaves no
// half-written file under the name and the former file as it was. Failures throw EInOutError.
// A PNG holds at most this many pixels (width x height x scale^2): 100 megapixels take about
// 400 MB while drawn. SVG and PDF are not held in pixels.
inline constexpr double kMostRasterPixels = 100e6;

// The size of a picture: pixels (a PNG drawn at a scale), or a printed size in millimetres at a
// resolution. A printed size is laid out in pixels at that resolution, which PNG and SVG record
// (the PNG's pHYs, the SVG's width and height in mm) and PDF draws on a page of that size; the
// publication style sizes its texts for the printed width (one column for a size in pixels).
struct ImageSize {
  int width = 0;  // px, unless `millimetres`
  int height = 0;
  double scale = 1;                   // PNG pixels per pixel of the layout
  std::optional<QSizeF> millimetres;  // takes the place of width and height
  int dotsPerInch = 0;                // 0: none recorded; with millimetres kDefaultDotsPerInch
};

// The chart's layout for a picture of that size.
QSize LayoutSize(const ImageSize& size);

void SaveChartImage(QCustomPlot& chart, const QString& path, const ImageSize& size);

// The picture's bytes in a format ("png", "svg", "pdf").
QByteArray ChartImage(QCustomPlot& chart, const QString& format, const ImageSize& size);
