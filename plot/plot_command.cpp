#include "plot/plot_command.h"

#include <qcustomplot.h>

#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <optional>

#include "base/error_text.h"
#include "base/exceptions.h"
#include "carrier/calculation_request.h"
#include "carrier/physical_constants.h"
#include "chart_data/plot_points.h"
#include "chart_drawing/chart_analysis.h"
#include "chart_drawing/chart_export.h"
#include "chart_drawing/chart_style.h"
#include "chart_drawing/chart_view.h"
#include "chart_drawing/distribution_chart.h"
#include "chart_drawing/formation_chart.h"
#include "chart_drawing/hall_chart.h"
#include "chart_drawing/ionization_chart.h"
#include "chart_drawing/scan_chart.h"
#include "defects/defect_file.h"
#include "defects/defect_solver.h"
#include "fit/hall_curve.h"
#include "number_texts/decimal_separator.h"
#include "number_texts/number_parse.h"
#include "number_texts/regional_separator.h"
#include "number_texts/result_file.h"
#include "plot/fitted_result.h"
#include "plot/plot_messages.h"
#include "plot/plot_options.h"
#include "plot/transport_plots.h"
#include "settings/fit_request.h"
#include "texts/request_texts.h"

namespace {

constexpr int kExitUsage = 2;

// Errors and warnings go to standard error, which leaves standard output to the usage text.
void PrintError(const std::string& text) { std::fprintf(stderr, "carrier: %s\n", text.c_str()); }

// The result refers into points, so it is valid no longer than that object; a temporary PlotPoints
// lasts to the end of the full expression that made it. Kinds other than FermiLevel and Holes fall
// back to the electrons.
const SeriesPoints& ChosenSeries(const PlotPoints& points, ChartKind chart) {
  if (chart == ChartKind::FermiLevel) return points.fermiLevel;
  if (chart == ChartKind::Holes) return points.holes;
  return points.electrons;
}

CalculationResult Calculate(const PlotOptions& options, const InputTexts& inputs,
                            std::string_view separator) {
  const CalculationRequest request = ReadCalculationRequest(inputs, options.model, separator);
  CalculationResult result =
      RunCalculation(request, [] { std::fputs("exp: OVERFLOW error\n", stderr); });
  if (const std::string notice = CalculationNotice(result, separator); !notice.empty()) {
    PrintError(notice);
  }
  return result;
}

// ParsePlotOptions over the program's arguments.
std::string ParsePlotArguments(const QStringList& arguments, PlotOptions& options) {
  std::vector<std::string> words;
  // toStdString gives UTF-8, and fromStdString reads UTF-8, so a path survives the way through the
  // options and back to QString.
  for (const QString& argument : arguments) words.push_back(argument.toStdString());
  return ParsePlotOptions(words, options);
}

// The separator the options give, else the regional setting's.
std::string SeparatorOf(const PlotOptions& options) {
  // UsableDecimalSeparator is applied to the option's text and to the regional setting alike, so
  // the callers get its result whichever source was used.
  return UsableDecimalSeparator(options.separator.value_or(RegionalDecimalSeparator()));
}

void PlotIonization(QCustomPlot& chart, const PlotOptions& options) {
  // ParsePlotOptions does not refuse --open for this chart, so the refusal has to come here,
  // before the calculation is run.
  if (options.openPath) {
    throw EInvalidModel(Say(kPlotNoIonizationInFile));
  }
  SetUpIonizationChart(chart);
  const IonizedFractions fractions =
      IonizedFractionsOf(Calculate(options, options.inputs, ChartSeparator(chart)));
  ShowIonization(chart, &fractions, options.log);
}

// Keeps just the model of the fit. PlotHall calls FittedResult itself, because it also needs the
// fitted mobility ratio and Hall factor.
CarrierModel FittedModel(const FitRequest& request, QCustomPlot& chart) {
  return FittedResult(request, chart).model;
}

// The Hall coefficient against 1000/T: the model's (fitted with --fit-params) with its Hall
// settings, over the data's range when there are data, and the measured points.
void PlotHall(QCustomPlot& chart, const PlotOptions& options) {
  if (options.openPath) throw EInvalidModel(Say(kPlotNoHallInFile));
  SetUpHallChart(chart);
  FitRequest request = ReadFitRequest(options, options, ChartSeparator(chart));
  if (options.dataPath && !request.data.Hall()) throw EInvalidModel(Say(kPlotHallNeedsHallData));
  if (options.dataPath) {
    for (const std::string& notice : UnusedFitOptionNotices(options, request.data)) {
      PrintError(notice);
    }
  }
  CarrierModel model = request.model;
  HallSettings hall = request.hall;
  if (options.dataPath && !options.fitParameters.empty()) {
    const FitResult fitted = FittedResult(request, chart);
    model = fitted.model;
    hall = fitted.hall;
  }
  const std::vector<double> dataT = options.dataPath ? request.data.T : std::vector<double>{};
  const HallCurve modelCurve = ModelHallCurve(model, hall, dataT);
  const HallPoints curve = HallPointsOf(modelCurve.T, modelCurve.hallCoefficient);
  const HallPoints measured =
      options.dataPath ? HallPointsOf(request.data.T, request.data.density) : HallPoints{};
  ShowHall(chart, curve, measured);
}

// The distributions in energy at --temperature, at the level the model gives there.
void PlotDistribution(QCustomPlot& chart, const PlotOptions& options) {
  const double T = options.temperature ? ParseDouble(*options.temperature, ChartSeparator(chart))
                                       : kDefaultOneTemperature;
  CarrierModel model =
      ReadCalculationRequest(options.inputs, options.model, ChartSeparator(chart)).model;
  model.grid = ListGrid({T});
  ValidateModel(model);
  const ModelRow row = SolveGeneralModel(T, model, 0.5 * BandGap(model.material, T));
  ShowDistribution(chart, model, DistributionAt(model, T, row.EF), options.log);
}

// The model at --temperature for each value of the scan, against that value.
void PlotScan(QCustomPlot& chart, const PlotOptions& options, const ScanRange& range) {
  const double T = options.temperature ? ParseDouble(*options.temperature, ChartSeparator(chart))
                                       : kDefaultOneTemperature;
  const CarrierModel model =
      ReadCalculationRequest(options.inputs, options.model, ChartSeparator(chart)).model;
  ShowScan(
      chart, ScanLinesOf(model, range, RunScan(model, range, T)), range, T,
      options.chart->kind == ChartKind::FermiLevel ? ScanChart::FermiLevel : ScanChart::Densities,
      range.logarithmic);
}

// The formation-energy diagram of --defects across the gap, at the file's temperature or at
// --temperature: each species' lowest formation energy, its transition levels, and the
// self-consistent Fermi level.
void PlotFormation(QCustomPlot& chart, const PlotOptions& options) {
  const DefectSystem system = ReadDefectFile(*options.defectsPath);
  const double T = options.temperature ? ParseDouble(*options.temperature, ChartSeparator(chart))
                                       : system.temperature;
  ShowFormationDiagram(chart, FormationDiagramOf(system, T));
}

void PlotSeries(QCustomPlot& chart, const PlotOptions& options, const PlotNumbers& numbers) {
  const ChartKindInfo& kind = *options.chart;
  PlotPoints points;
  std::optional<FitRequest> measured;
  if (options.dataPath) {
    measured = ReadFitRequest(options, options, ChartSeparator(chart));
    if (measured->data.Hall()) throw EInvalidModel(Say(kPlotHallDataOnHallChart));
    for (const std::string& notice : UnusedFitOptionNotices(options, measured->data)) {
      PrintError(notice);
    }
    const bool electrons = measured->data.carrier == MeasuredCarrier::Electrons;
    if (electrons != (kind.kind == ChartKind::Electrons)) {
      throw EInvalidModel(
          Say(kPlotDataOnOtherChart, {electrons ? "n" : "p", electrons ? "electrons" : "holes"}));
    }
  }
  if (measured && !options.fitParameters.empty()) {
    if (const std::string problem = FitParametersProblem(measured->model, measured->parameters);
        !problem.empty()) {
      throw EInvalidModel(problem);
    }
    CalculationRequest fitted =
        ReadCalculationRequest(options.inputs, options.model, ChartSeparator(chart));
    fitted.model = FittedModel(*measured, chart);
    fitted.fixedModel = false;
    points = PlotPointsOf(
        RunCalculation(fitted, [] { std::fputs("exp: OVERFLOW error\n", stderr); }).rows);
  } else if (options.openPath) {
    ResultsTable table;
    if (const std::optional<ShortRead> shortRead =
            OpenResultFile(*options.openPath, table, ChartSeparator(chart))) {
      PrintError(ShortReadMessage(*options.openPath, *shortRead));
    }
    // 1000/T needs a T above 0: name the row that has none, before anything is drawn.
    for (int row = ResultsTable::kFirstDataRow; row <= ResultsTable::kLastDataRow; ++row) {
      if (const double T = ReadCellNumber(table, 0, row); !(T > 0)) {
        throw EInvalidModel(Say(kPlotTemperatureNotPositive,
                                {*options.openPath, std::to_string(row), ShortestText(T)}));
      }
    }
    points = ReadExactPlotPoints(table);
  } else {
    points = PlotPointsOf(Calculate(options, options.inputs, ChartSeparator(chart)).rows);
  }
  QCPCurve* current = SetUpChart(chart, ChartSettingsOf(kind.kind));
  ChartAnalysis analysis(chart, *current, kind);
  analysis.SetLogScale(options.log);
  analysis.SetXAxis(options.temperatureAxis ? XAxisMode::Temperature
                                            : XAxisMode::InverseTemperature);
  for (const std::string& concentration : numbers.compareND1) {
    InputTexts inputs = options.inputs;
    inputs.ND1 = concentration;
    analysis.SetCurrent(ChosenSeries(
        PlotPointsOf(Calculate(options, inputs, ChartSeparator(chart)).rows), kind.kind));
    analysis.KeepAsOverlay(
        QStringLiteral("ND1 = %1").arg(QString::fromStdString(concentration).trimmed()));
  }
  analysis.SetCurrent(ChosenSeries(points, kind.kind));
  if (measured && !options.fitParameters.empty()) {
    analysis.SetCurrentName(QCoreApplication::translate("PlotCommand", "当てはめたモデル"));
  } else if (!options.openPath) {
    analysis.SetCurrentName(
        QStringLiteral("ND1 = %1").arg(QString::fromStdString(options.inputs.ND1).trimmed()));
  }
  if (measured) {
    analysis.ShowMeasured(QFileInfo(QString::fromStdString(*options.dataPath)).fileName(),
                          MeasuredPlotPoints(measured->data));
  }
  if (numbers.fitFrom &&
      !analysis.FitBetween(*numbers.fitFrom, *numbers.fitTo, *numbers.fitPower)) {
    throw EUsageError(Say(kPlotFitRange));
  }
  chart.replot();
}

// How carrier --plot draws each chart, one row a chart: the series charts (fermi, electrons,
// holes) the table's curves with their comparisons, fits and data, the others their own figures.
// A scan (--scan) draws fermi or densities against the scanned value before this table is asked.
using ChartPlot = void (*)(QCustomPlot& chart, const PlotOptions& options,
                           const PlotNumbers& numbers);
struct ChartPlotter {
  ChartKind kind;
  ChartPlot plot;
};

// A chart drawn from its options alone, as a plotter.
template <void (*Plot)(QCustomPlot&, const PlotOptions&)>
void FromOptions(QCustomPlot& chart, const PlotOptions& options, const PlotNumbers& /*numbers*/) {
  Plot(chart, options);
}

constexpr ChartPlotter kChartPlotters[] = {
    {ChartKind::FermiLevel, PlotSeries},
    {ChartKind::Electrons, PlotSeries},
    {ChartKind::Holes, PlotSeries},
    {ChartKind::Ionization, FromOptions<PlotIonization>},
    {ChartKind::Distribution, FromOptions<PlotDistribution>},
    {ChartKind::Hall, FromOptions<PlotHall>},
    {ChartKind::Formation, FromOptions<PlotFormation>},
    {ChartKind::Conductivity, FromOptions<PlotTransportOfData>},
    {ChartKind::Resistivity, FromOptions<PlotTransportOfData>},
    {ChartKind::HallMobility, FromOptions<PlotTransportOfData>},
    {ChartKind::IrvinCurves, FromOptions<PlotIrvinCurves>},
    {ChartKind::IonizedShare, FromOptions<PlotIonizedShare>},
};

void PlotChart(QCustomPlot& chart, const PlotOptions& options, const PlotNumbers& numbers) {
  if (numbers.scan) {
    PlotScan(chart, options, *numbers.scan);
    return;
  }
  for (const ChartPlotter& plotter : kChartPlotters) {
    if (plotter.kind == options.chart->kind) {
      plotter.plot(chart, options, numbers);
      return;
    }
  }
  // The densities chart draws only a scan, which the options have asked for.
  throw EUsageError(Say(kPlotDensitiesNeedScan));
}

}  // namespace

bool IsPlotCommand(const QStringList& arguments) {
  for (const QString& argument : arguments) {
    // Accepts the option alone or joined to its value by an equals sign. A longer word that merely
    // begins the same way, such as --plotter, does not match.
    if (argument == QStringLiteral("--plot") || argument.startsWith(QStringLiteral("--plot=")))
      return true;
  }
  return false;
}

PlotPoints PlotCommandPoints(const QStringList& arguments) {
  PlotOptions options;
  // The same checks as for drawing apply, so --plot with a file name is required here too,
  // although no picture is written.
  if (const std::string error = ParsePlotArguments(arguments, options); !error.empty()) {
    throw EUsageError(error);
  }
  return PlotPointsOf(Calculate(options, options.inputs, SeparatorOf(options)).rows);
}

int RunPlotCommand(const QStringList& arguments) {
  PlotOptions options;
  if (const std::string error = ParsePlotArguments(arguments, options); !error.empty()) {
    PrintError(error);
    return kExitUsage;
  }
  if (options.help) {
    std::fputs(PlotUsageText().c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  const std::string separator = SeparatorOf(options);
  std::string error;
  const PlotNumbers numbers = ReadPlotNumbers(options, separator, error);
  if (!error.empty()) {
    PrintError(error);
    return kExitUsage;
  }
  try {
    const QString file = QString::fromStdString(options.file);
    ImageSize size;
    if (options.width.millimetres) {
      size.millimetres = QSizeF(options.width.value, options.height.value);
      size.dotsPerInch = options.dotsPerInch.value_or(kDefaultDotsPerInch);
    } else {
      size.width = static_cast<int>(options.width.value);
      size.height = static_cast<int>(options.height.value);
      size.dotsPerInch = options.dotsPerInch.value_or(0);
    }
    QCustomPlot chart;
    SetChartSeparator(chart, separator);  // every number of the picture and the options
    chart.resize(LayoutSize(size));
    if (options.publication) SetChartStyle(chart, ChartStyle::Publication);
    PlotChart(chart, options, numbers);
    SaveChartImage(chart, file, size);
  } catch (const EUsageError& misuse) {
    PrintError(misuse.Message());
    return kExitUsage;
  } catch (const Exception& failure) {
    PrintError(ErrorBoxText(failure.ShownMessage()));
    return 1;
  }
  return 0;
}
