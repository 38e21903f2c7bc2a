#include "plot/fitted_result.h"

#include <qcustomplot.h>

#include "base/exceptions.h"
#include "chart_drawing/chart_view.h"
#include "plot/plot_messages.h"
#include "settings/fit_request.h"

// With --fit-params: the fit to the data, or an error when the fit does not converge. Its report
// goes to the chart's note.
FitResult FittedResult(const FitRequest& request, QCustomPlot& chart) {
  FitResult result = FitModel(request);
  if (!result.Converged()) throw EInvalidModel(Say(kPlotFitNotConverged, {FitStatusText(result)}));
  auto* note = new QCPItemText(&chart);
  note->setPositionAlignment(Qt::AlignLeft | Qt::AlignBottom);
  note->position->setType(QCPItemPosition::ptAxisRectRatio);
  note->position->setCoords(0.02, 0.98);
  note->setTextAlignment(Qt::AlignLeft);
  note->setPadding(QMargins(4, 2, 4, 2));
  note->setBrush(QBrush(QColor(255, 255, 255, 220)));
  note->setText(QString::fromStdString(FitNoteText(result, ChartSeparator(chart))));
  return result;
}
