#pragma once

#include <functional>
#include <string>
#include <vector>

#include "carrier/carrier_model.h"
#include "fit/measured_data.h"
#include "results/number_format.h"

// Fitting the general model to a measured curve: weighted least squares on ln(density),
// residual_i = (ln model_i - ln data_i) / sigma_i, with the model at the data's temperatures.
// The free parameters are named dED1, ND1, dEA1, NA1 and, for further species in the order they
// were given, dED2, ND2, ...; energies are fitted in meV, concentrations in ln N (they stay
// positive). GSL's Levenberg-Marquardt with geodesic acceleration and More's scaling.

struct FitRequest {
  CarrierModel model;  // the start values and everything that stays as given
  MeasuredData data;
  std::vector<std::string> parameters;  // the free ones, by name
  bool startFromData = false;  // estimate the start from the data instead of the model's values
  double hallFactor = 1;       // r_H: the data are Hall densities n_H = n / r_H
  // Asked before each evaluation of the model; false stops the fit (not converged, "中止しました").
  // It may be called from the thread the fit runs on.
  std::function<bool()> keepGoing;
};

struct FitParameter {
  std::string name;  // "dED1", "ND1", ...
  std::string unit;  // "meV" or "cm-3"
  NumberPattern pattern = NumberPattern::Scientific;  // how reports write its values
  double value = 0;
  double standardError = 0;
  bool determined = true;
  std::string note;  // why the data do not determine it, in a sentence
};

struct FitRow {
  double T = 0;
  double data = 0;      // cm^-3
  double model = 0;     // cm^-3, the fitted model's density as measured (divided by r_H)
  double residual = 0;  // (ln model - ln data) / sigma
};

struct FitResult {
  bool converged = false;
  std::string reason;  // why not, when it did not converge
  int iterations = 0;
  double chi2 = 0;
  int degreesOfFreedom = 0;
  double rmsLogResidual = 0;  // of ln model - ln data, unweighted
  std::vector<FitParameter> parameters;
  std::vector<std::vector<double>> correlation;
  CarrierModel model;  // with the fitted values (the start values when it did not converge)
  std::vector<FitRow> rows;
};

// What is wrong with the names for this model, or "": an unknown name, a species the model does
// not have, a name given twice, no names.
std::string FitParametersProblem(const CarrierModel& model,
                                 const std::vector<std::string>& names);

// Runs the fit. Throws EInvalidModel for names as above, fewer points than free parameters + 1,
// a free concentration given as 0 without the start from the data, a Hall factor that is not
// positive, or a start where the model cannot be solved. A fit that does not converge is no
// error: `converged` is false, with the reason, and `model` holds the start values.
FitResult FitModel(const FitRequest& request);

// The start the data suggest: the donor (or, for holes, acceptor) energy from twice the steepest
// slope of ln(density T^-3/4) against 1/kT, and its concentration from the plateau (the largest
// density) plus the compensating concentration. Only the named parameters change.
CarrierModel EstimateStartFromData(const FitRequest& request);
