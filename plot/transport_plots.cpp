/*
 * Turns the plot options into curves on log-log axes, either from measured Hall and conductivity
 * data or by solving the model over a sweep of dopant densities. The three plotting functions
 * share no state: each reads its model or fit request, fills local curves and hands them to the
 * chart in one last call. Number texts are read with the separator taken from the chart, so the
 * chart must already carry the right one. The two density sweeps copy the model for every point
 * and replace its doping.
 */
#include "plot/transport_plots.h"

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

#include "base/exceptions.h"
#include "base/translatable.h"
#include "carrier/calculation_request.h"
#include "carrier/heavy_doping.h"
#include "carrier/material_catalog.h"
#include "carrier/model_sweep.h"
#include "carrier/row_transport.h"
#include "chart_drawing/chart_view.h"
#include "chart_drawing/loglog_chart.h"
#include "fit/hall_analysis.h"
#include "number_texts/number_parse.h"
#include "plot/fitted_result.h"
#include "plot/plot_messages.h"
#include "settings/fit_request.h"
#include "texts/request_texts.h"
#include "transport/silicon_resistivity.h"

namespace {

// The context here must match the one in the QT_TRANSLATE_NOOP marks below; Qt returns the source
// text when it finds no translation under that context.
QString Translated(const char* text) { return QCoreApplication::translate("TransportChart", text); }

// N from `from` to `to` [cm^-3], about `perDecade` points a decade, both ends exact.
std::vector<double> Densities(double from, double to, int perDecade) {
  // From 1e14 to 1e21 at 10 a decade this gives 7 * 10 = 70 steps, so 71 points. At least one step
  // is kept, since a very narrow range would round to 0 and the division below would fail.
  const int steps = std::max(1, static_cast<int>(std::lround(std::log10(to / from) * perDecade)));
  std::vector<double> densities;
  for (int i = 0; i <= steps; ++i) {
    const double f = static_cast<double>(i) / steps;
    // The points are evenly spaced in log N. The last is set to `to` itself because pow could miss
    // it by a rounding error and leave the range.
    densities.push_back(i == steps ? to : from * std::pow(to / from, f));
  }
  return densities;
}

// The model of the options, in silicon unless a material is named.
CarrierModel SiliconModelOf(const PlotOptions& options, std::string_view separator) {
  // Works on a copy, so the options still show whether a material was named.
  ModelTexts texts = options.model;
  if (!texts.material) texts.material = "Si";
  return ReadCalculationRequest(options.inputs, texts, separator).model;
}

}  // namespace

void PlotTransportOfData(QCustomPlot& chart, const PlotOptions& options) {
  const ChartKind kind = options.chart->kind;
  // The options are passed twice because they are both the calculation's options and the fit's.
  const FitRequest request = ReadFitRequest(options, options, ChartSeparator(chart));
  if (!request.data.Joint()) throw EInvalidModel(Say(kPlotTransportNeedsConductivity));
  const std::vector<HallPoint> points = AnalyseHallData(request.data, request.hall.hallFactor);
  // The same formula serves the measured points and the fitted rows, so both are in the same
  // quantity. Any kind other than the first two gives the Hall mobility; RH = -2 with sigma = 5
  // gives 10, the sign being dropped because a log axis has no place for negative values.
  const auto quantity = [kind](double sigma, double RH) {
    if (kind == ChartKind::Conductivity) return sigma;
    if (kind == ChartKind::Resistivity) return 1 / sigma;
    return std::abs(RH) * sigma;
  };
  TransportCurves curves;
  for (const HallPoint& point : points) {
    curves.T.push_back(point.T);
    curves.values.push_back(quantity(point.sigma, point.RH));
  }
  // Without fit parameters no fit is run and the model's curve stays empty.
  if (!options.fitParameters.empty()) {
    const FitResult fitted = FittedResult(request, chart);
    for (const FitRow& row : fitted.rows) {
      curves.modelT.push_back(row.T);
      curves.modelValues.push_back(quantity(row.conductivityModel, row.model));
    }
    // The power laws where they were the fit's, not a mobility model's.
    const PowerLawMobilities& mu = fitted.hall.mobilities;
    curves.fitted = kind == ChartKind::HallMobility && fitted.model.mobility == MobilityModel::None;
    curves.muN300 = mu.muN300;
    curves.kN = mu.kN;
    curves.muP300 = mu.muP300;
    curves.kP = mu.kP;
  }
  const ChartKindInfo& info = *options.chart;
  ShowLogLogChart(
      chart,
      {ChartText(info.title), QStringLiteral("T [K]"), QString::fromUtf8(info.leftAxisTitle), true},
      TransportCurveSet(curves));
}

void PlotIrvinCurves(QCustomPlot& chart, const PlotOptions& options) {
  CarrierModel model = SiliconModelOf(options, ChartSeparator(chart));
  if (model.mobility == MobilityModel::None) model.mobility = MobilityModel::Masetti;
  // Heavily doped silicon as Altermatt et al. describe it, unless another ionization is asked.
  if (!options.model.ionization) model.ionization = Ionization::Altermatt;
  // Set whatever the options say: the sweep reaches densities where Boltzmann statistics no longer
  // hold.
  model.statistics = Statistics::FermiDirac;
  constexpr double kRoomTemperature = 296.15;  // 23 °C, the standard's
  std::vector<LogLogCurve> curves;
  // Boron gives the p-type pair of curves and phosphorus the n-type pair. The two curves of a pair
  // share their last field and differ in the flag before it.
  for (const Dopant dopant : {Dopant::Boron, Dopant::Phosphorus}) {
    const ConversionRange range = SiliconConversionRange(dopant);
    LogLogCurve standard{
        Translated(dopant == Dopant::Boron
                       ? QT_TRANSLATE_NOOP("TransportChart", "ASTM F723, ボロン (p 型)")
                       : QT_TRANSLATE_NOOP("TransportChart", "ASTM F723, リン (n 型)")),
        {},
        {},
        false,
        false,
        dopant == Dopant::Boron ? 0 : 1};
    LogLogCurve own{Translated(dopant == Dopant::Boron
                                   ? QT_TRANSLATE_NOOP("TransportChart", "モデルの移動度, p 型")
                                   : QT_TRANSLATE_NOOP("TransportChart", "モデルの移動度, n 型")),
                    {},
                    {},
                    false,
                    true,
                    dopant == Dopant::Boron ? 0 : 1};
    // Both curves are sampled at the same densities, within the range of the standard's conversion
    // for this dopant, so they can be compared point by point.
    for (double N : Densities(range.lowestDensity, range.highestDensity, 10)) {
      standard.x.push_back(N);
      standard.y.push_back(SiliconResistivity(N, dopant));
      CarrierModel doped = model;
      const bool pType = dopant == Dopant::Boron;
      // Both lists are replaced, so doping given in the options has no effect here. One side gets
      // N and the other 0, leaving no compensation: for boron at 1e16 the donors are 0 and the
      // acceptors 1e16.
      doped.donors = {{45, pType ? 0.0 : N, 2}};
      doped.acceptors = {{45, pType ? N : 0.0, 4}};
      doped.grid = ListGrid({kRoomTemperature});
      const ModelRow row = SolveGeneralModel(kRoomTemperature, doped,
                                             0.5 * BandGap(doped.material, kRoomTemperature));
      own.x.push_back(N);
      own.y.push_back(TransportOfRow(doped, row).rho);
    }
    curves.push_back(standard);
    curves.push_back(own);
  }
  ShowLogLogChart(chart,
                  {ChartText(options.chart->title),
                   Translated(QT_TRANSLATE_NOOP("TransportChart", "ドーパント密度 N [cm⁻³]")),
                   QString::fromUtf8(options.chart->leftAxisTitle), true},
                  curves);
}

void PlotIonizedShare(QCustomPlot& chart, const PlotOptions& options) {
  const double T =
      options.temperature ? ParseDouble(*options.temperature, ChartSeparator(chart)) : 300.0;
  CarrierModel model = SiliconModelOf(options, ChartSeparator(chart));
  model.statistics = Statistics::FermiDirac;
  model.grid = ListGrid({T});
  // Taken from the model as the options gave it, before the copies below have their donors
  // replaced.
  const Dopant donor = DonorDopant(model);
  std::vector<LogLogCurve> curves;
  // Gives four curves: the donor, then boron, each first with Altermatt's ionization and then with
  // the constant level.
  for (const bool isDonor : {true, false}) {
    const Dopant dopant = isDonor ? donor : Dopant::Boron;
    for (const Ionization ionization : {Ionization::Altermatt, Ionization::Incomplete}) {
      const QString name = QStringLiteral("%1, %2").arg(
          QString::fromUtf8(DopantName(dopant).data()),
          ionization == Ionization::Altermatt
              ? QStringLiteral("Altermatt")
              : Translated(QT_TRANSLATE_NOOP("TransportChart", "一定の準位")));
      LogLogCurve curve{name, {}, {}, false, ionization != Ionization::Altermatt, isDonor ? 0 : 1};
      for (double N : Densities(1e14, 1e21, 10)) {
        CarrierModel doped = model;
        doped.ionization = ionization;
        // The level is taken at density 0 for both ionizations, so the two curves of a dopant
        // differ only through the ionization setting.
        const double level = AltermattLevelOf(dopant, 0).energy;
        doped.donors = {{level, isDonor ? N : 0.0, 2}};
        doped.acceptors = {{level, isDonor ? 0.0 : N, 4}};
        const ModelRow row = SolveGeneralModel(T, doped, 0.5 * BandGap(doped.material, T));
        curve.x.push_back(N);
        curve.y.push_back(
            IonizedFraction(doped, row, isDonor ? SpeciesKind::Donor : SpeciesKind::Acceptor, 0));
      }
      curves.push_back(curve);
    }
  }
  // The title shows the temperature actually solved for, including the 300 K used when none is
  // given.
  ShowLogLogChart(chart,
                  {ChartText(options.chart->title) + QStringLiteral(" (%1 K)").arg(T),
                   Translated(QT_TRANSLATE_NOOP("TransportChart", "ドーパント密度 N [cm⁻³]")),
                   ChartText(options.chart->leftAxisTitle), false},
                  curves);
}
