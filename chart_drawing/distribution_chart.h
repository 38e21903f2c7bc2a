#pragma once

#include "carrier/carrier_model.h"
#include "carrier/energy_distribution.h"

class QCustomPlot;

// The carriers' distributions in energy on a chart: g_c f above Ec (blue) and g_v (1 - f) below
// Ev (green) against E [eV] from Ev, EF as a red dashed line, Ec and Ev as black lines, each
// dopant level dotted; the legend names each curve with its integral (n, p). `log` draws the
// densities on a logarithmic axis (the points that are 0 left out).
void ShowDistribution(QCustomPlot& chart, const CarrierModel& model,
                      const EnergyDistribution& distribution, bool log);
