#pragma once

#include <QStringList>

#include "chart_data/plot_points.h"

// carrier --plot FILE.{png,svg,pdf}: one chart of the graph window drawn into a picture file
// without showing a window, for scripts and reports. The options are PlotOptionTable's
// (plot/plot_options.h): the chart, the axes, comparison and fit, the size, and every option of the
// calculation that carrier-sweep takes.
// Returns the exit status: 0, 1 for an error (printed on standard error), 2 for a usage error.
int RunPlotCommand(const QStringList& arguments);

// Whether the arguments ask for a picture rather than the windows.
bool IsPlotCommand(const QStringList& arguments);

// The points of the calculation that carrier --plot with these arguments draws as the current
// curve (before a fit or a comparison), read with the separator it resolves: what the window's
// charts show for the same model. Throws EUsageError for arguments it cannot read, and what the
// calculation throws.
PlotPoints PlotCommandPoints(const QStringList& arguments);
