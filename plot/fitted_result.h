#pragma once

#include "fit/parameter_fit.h"

class QCustomPlot;

// With --fit-params: the fit to the data, or EInvalidModel when the fit does not converge. Its
// report goes to the chart's note, at the bottom left.
FitResult FittedResult(const FitRequest& request, QCustomPlot& chart);
