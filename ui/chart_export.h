#pragma once

#include <QByteArray>
#include <QString>

class QCustomPlot;

// A chart as a picture file, what is on screen including overlays and fits: PNG (at a scale,
// for print), SVG (Qt Svg) or PDF (QCustomPlot's own), chosen by the file's suffix. The picture
// is made in memory first and written like a result file, so that a failure leaves no
// half-written file under the name and the former file as it was. Failures throw EInOutError.
// A PNG holds at most this many pixels (width x height x scale^2): 100 megapixels take about
// 400 MB while drawn. SVG and PDF are not held in pixels.
inline constexpr double kMostRasterPixels = 100e6;

void SaveChartImage(QCustomPlot& chart, const QString& path, int width, int height, double scale);

// The picture's bytes in a format ("png", "svg", "pdf").
QByteArray ChartImage(QCustomPlot& chart, const QString& format, int width, int height,
                      double scale);
