#pragma once

#include <optional>
#include <vector>

#include "fit/hall.h"
#include "fit/measured_data.h"

// What Hall data tell point by point, before any model: a lab's analysis.

// One point: the Hall coefficient, the conductivity and its inverse, the Hall density
// r_H / (e |R_H|) and the Hall mobility |R_H| sigma, each with its standard uncertainty from the
// data's sigma_rel (or sigma) and rho_rel; NaN where the data give none (the conductivity's
// columns without a conductivity, an uncertainty not given).
struct HallPoint {
  double T = 0;                      // K
  double RH = 0, RHError = 0;        // cm^3/C
  double sigma = 0, sigmaError = 0;  // S/cm
  double rho = 0, rhoError = 0;      // ohm cm
  double nH = 0, nHError = 0;        // cm^-3
  double muH = 0, muHError = 0;      // cm^2/Vs
};
// Hall data only (EInvalidModel for densities); `hallFactor` r_H(T) for the Hall density.
std::vector<HallPoint> AnalyseHallData(const MeasuredData& data,
                                       const TemperatureLaw& hallFactor = {});

// The band gap from the intrinsic conductivity, sigma ~ T^3/2 exp(-Eg / 2kT): the straight line
// of least squares through ln(sigma T^-3/2) against 1 / kT over the points from `from` K up, its
// slope -Eg / 2, with the standard error from the scatter about it. Without `from`, the points
// above the lowest value of sigma T^-3/2 (where the intrinsic carriers take over). Nothing with
// fewer than 3 such points or without the conductivity.
struct ConductivityGap {
  double Eg = 0, error = 0;  // eV
  std::size_t points = 0;
  double from = 0, to = 0;  // K, the points' range
};
std::optional<ConductivityGap> GapFromConductivity(const MeasuredData& data,
                                                   std::optional<double> from = std::nullopt);
