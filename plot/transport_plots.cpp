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

QString Translated(const char* text) { return QCoreApplication::translate("TransportChart", text); }

// N from `from` to `to` [cm^-3], about `perDecade` points a decade, both ends exact.
std::vector<double> Densities(double from, double to, int perDecade) {
  const int steps = std::max(1, static_cast<int>(std::lround(std::log10(to / from) * perDecade)));
  std::vector<double> densities;
  for (int i = 0; i <= steps; ++i) {
    const double f = static_cast<double>(i) / steps;
    densities.push_back(i == steps ? to : from * std::pow(to / from, f));
  }
  return densities;
}

// "mu_n = 3910 (T/300 K)^-1.66"
QString PowerLawName(const char* carrier, double mu300, double k) {
  return QStringLiteral("%1 = %2 (T/300 K)^%3")
      .arg(QString::fromUtf8(carrier))
      .arg(QString::number(mu300, 'g', 4))
      .arg(QString::number(-k, 'g', 3));
}

// The model of the options, in silicon unless a material is named.
CarrierModel SiliconModelOf(const PlotOptions& options, std::string_view separator) {
  ModelTexts texts = options.model;
  if (!texts.material) texts.material = "Si";
  return ReadCalculationRequest(options.inputs, texts, separator).model;
}

}  // namespace

void PlotTransportOfData(QCustomPlot& chart, const PlotOptions& options) {
  const ChartKind kind = options.chart->kind;
  const FitRequest request = ReadFitRequest(options, options, ChartSeparator(chart));
  if (!request.data.Joint()) throw EInvalidModel(Say(kPlotTransportNeedsConductivity));
  const std::vector<HallPoint> points = AnalyseHallData(request.data, request.hall.hallFactor);
  const auto quantity = [kind](double sigma, double RH) {
    if (kind == ChartKind::Conductivity) return sigma;
    if (kind == ChartKind::Resistivity) return 1 / sigma;
    return std::abs(RH) * sigma;
  };
  std::vector<LogLogCurve> curves(1);
  curves[0].name = Translated(QT_TRANSLATE_NOOP("TransportChart", "測定"));
  curves[0].markers = true;
  for (const HallPoint& point : points) {
    curves[0].x.push_back(point.T);
    curves[0].y.push_back(quantity(point.sigma, point.RH));
  }
  if (!options.fitParameters.empty()) {
    const FitResult fitted = FittedResult(request, chart);
    LogLogCurve model{Translated(QT_TRANSLATE_NOOP("TransportChart", "当てはめたモデル")), {}, {}, false, false, 1};
    for (const FitRow& row : fitted.rows) {
      model.x.push_back(row.T);
      model.y.push_back(quantity(row.conductivityModel, row.model));
    }
    curves.push_back(model);
    if (kind == ChartKind::HallMobility) {
      const PowerLawMobilities& mu = fitted.hall.mobilities;
      LogLogCurve electrons{PowerLawName("μn", mu.muN300, mu.kN), {}, {}, false, true, 2};
      LogLogCurve holes{PowerLawName("μp", mu.muP300, mu.kP), {}, {}, false, true, 3};
      for (const FitRow& row : fitted.rows) {
        electrons.x.push_back(row.T);
        electrons.y.push_back(mu.ElectronsAt(row.T));
        holes.x.push_back(row.T);
        holes.y.push_back(mu.HolesAt(row.T));
      }
      curves.push_back(electrons);
      curves.push_back(holes);
    }
  }
  const ChartKindInfo& info = *options.chart;
  ShowLogLogChart(chart, {ChartText(info.title), QStringLiteral("T [K]"),
                          QString::fromUtf8(info.leftAxisTitle), true},
                  curves);
}

void PlotIrvinCurves(QCustomPlot& chart, const PlotOptions& options) {
  CarrierModel model = SiliconModelOf(options, ChartSeparator(chart));
  if (model.mobility == MobilityModel::None) model.mobility = MobilityModel::Masetti;
  // Heavily doped silicon as Altermatt et al. describe it, unless another ionization is asked.
  if (!options.model.ionization) model.ionization = Ionization::Altermatt;
  model.statistics = Statistics::FermiDirac;
  constexpr double kRoomTemperature = 296.15;  // 23 °C, the standard's
  std::vector<LogLogCurve> curves;
  for (const Dopant dopant : {Dopant::Boron, Dopant::Phosphorus}) {
    const ConversionRange range = SiliconConversionRange(dopant);
    LogLogCurve standard{Translated(dopant == Dopant::Boron ? QT_TRANSLATE_NOOP("TransportChart", "ASTM F723, ボロン (p 型)")
                                                            : QT_TRANSLATE_NOOP("TransportChart", "ASTM F723, リン (n 型)")),
                         {}, {}, false, false, dopant == Dopant::Boron ? 0 : 1};
    LogLogCurve own{Translated(dopant == Dopant::Boron ? QT_TRANSLATE_NOOP("TransportChart", "モデルの移動度, p 型")
                                                       : QT_TRANSLATE_NOOP("TransportChart", "モデルの移動度, n 型")),
                    {}, {}, false, true, dopant == Dopant::Boron ? 0 : 1};
    for (double N : Densities(range.lowestDensity, range.highestDensity, 10)) {
      standard.x.push_back(N);
      standard.y.push_back(SiliconResistivity(N, dopant));
      CarrierModel doped = model;
      const bool pType = dopant == Dopant::Boron;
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
  ShowLogLogChart(chart, {ChartText(options.chart->title), Translated(QT_TRANSLATE_NOOP("TransportChart", "ドーパント密度 N [cm⁻³]")),
                          QString::fromUtf8(options.chart->leftAxisTitle), true},
                  curves);
}

void PlotIonizedShare(QCustomPlot& chart, const PlotOptions& options) {
  const double T =
      options.temperature ? ParseDouble(*options.temperature, ChartSeparator(chart)) : 300.0;
  CarrierModel model = SiliconModelOf(options, ChartSeparator(chart));
  model.statistics = Statistics::FermiDirac;
  model.grid = ListGrid({T});
  const Dopant donor = model.dopant == Dopant::Arsenic ? Dopant::Arsenic : Dopant::Phosphorus;
  std::vector<LogLogCurve> curves;
  for (const bool isDonor : {true, false}) {
    const Dopant dopant = isDonor ? donor : Dopant::Boron;
    for (const Ionization ionization : {Ionization::Altermatt, Ionization::Incomplete}) {
      const QString name = QStringLiteral("%1, %2").arg(
          QString::fromUtf8(DopantName(dopant).data()),
          ionization == Ionization::Altermatt ? QStringLiteral("Altermatt")
                                              : Translated(QT_TRANSLATE_NOOP("TransportChart", "一定の準位")));
      LogLogCurve curve{name, {}, {}, false, ionization != Ionization::Altermatt, isDonor ? 0 : 1};
      for (double N : Densities(1e14, 1e21, 10)) {
        CarrierModel doped = model;
        doped.ionization = ionization;
        const double level = AltermattLevelOf(dopant, 0).energy;
        doped.donors = {{level, isDonor ? N : 0.0, 2}};
        doped.acceptors = {{level, isDonor ? 0.0 : N, 4}};
        const ModelRow row = SolveGeneralModel(T, doped, 0.5 * BandGap(doped.material, T));
        curve.x.push_back(N);
        curve.y.push_back(IonizedFraction(
            doped, row, isDonor ? SpeciesKind::Donor : SpeciesKind::Acceptor, 0));
      }
      curves.push_back(curve);
    }
  }
  ShowLogLogChart(chart, {ChartText(options.chart->title) + QStringLiteral(" (%1 K)").arg(T),
                          Translated(QT_TRANSLATE_NOOP("TransportChart", "ドーパント密度 N [cm⁻³]")),
                          ChartText(options.chart->leftAxisTitle), false},
                  curves);
}
