#pragma once

#include <QString>

#include "chart_drawing/picture_size.h"

class QCustomPlot;
class QCPAxis;

// How a chart is drawn: the window's own look, or one fit for a paper (one sans-serif face,
// texts and lines sized for print, 10 with superscript exponents on logarithmic axes, units with
// superscripts, the legend in the corner that covers the fewest points).
enum class ChartStyle { Default, Publication };

// The style the chart is drawn in (kept on the chart); Default until set.
ChartStyle StyleOf(const QCustomPlot& chart);

// Draws the chart in `style` from its next replot on: it is restyled before each replot, so
// that what the program draws later (a new scan, an overlay, a fit) takes the style too. Back to
// Default, every text, face, pen, size and ticker the style changed is as the program last set it.
void SetChartStyle(QCustomPlot& chart, ChartStyle style);

// Restyles the chart for a layout `width` pixels wide that is printed `printedWidthMm` wide (an
// export at another size than the screen's, or back to the screen); nothing under Default.
void StyleChartForSize(QCustomPlot& chart, int width, double printedWidthMm);

// The height of a line of the texts a chart places among its curves (labels, notes) in the
// publication style, as a fraction of the axes' height: for spacing them before the style has
// drawn them. 0 in the default style, whose spacing stays as it was, and for a chart not laid out.
double TextLineFraction(const QCustomPlot& chart);

// Sets an axis title and the title the publication style shows in its place.
void SetAxisTitle(QCPAxis& axis, const QString& title, const QString& publicationTitle);

// The publication style's title for a title that has none of its own: units with superscripts
// (cm⁻³, eV⁻¹), 1000/T with its unit, energies measured from Ev said so.
QString PublicationTitle(const QString& title);
// The units of a text (a legend entry, a note) with superscripts: cm⁻³, eV⁻¹, K⁻¹.
QString PublicationUnits(const QString& text);
