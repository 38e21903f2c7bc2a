#pragma once

#include "plot/plot_options.h"

class QCustomPlot;

// carrier --plot's transport charts, on log-log axes:
//   conductivity, resistivity, hall-mobility: --data's Hall data with the conductivity against T,
//     and with --fit-params the joint fit's model (and, for the Hall mobility, its power laws of
//     mu_n and mu_p);
//   irvin: silicon's resistivity against its boron or phosphorus doping at 23 °C as ASTM F723
//     converts it, beside the model's own from its mobility (--mobility, Masetti's unless named)
//     for n-type and p-type silicon;
//   ionized-share: the ionized share of phosphorus (or arsenic by --dopant) and boron against their
//     density at --temperature (300 K), with Altermatt et al.'s levels and localized shares and
//     with their light-doping levels alone.
// Throw EInvalidModel for data the chart cannot show.
void PlotTransportOfData(QCustomPlot& chart, const PlotOptions& options);
void PlotIrvinCurves(QCustomPlot& chart, const PlotOptions& options);
void PlotIonizedShare(QCustomPlot& chart, const PlotOptions& options);
