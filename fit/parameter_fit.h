#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "carrier/carrier_model.h"
#include "fit/hall.h"
#include "fit/measured_data.h"
#include "number_texts/number_format.h"

// Fitting the general model to a measured curve: weighted least squares on ln(density),
// residual_i = (ln model_i - ln data_i) / sigma_i, or for Hall coefficients on R_H itself,
// residual_i = (model_i - data_i) / sigma_i (sigma_i = sigma_rel |data_i|, an absolute sigma, or
// |data_i| without either),
// with the model at the data's temperatures. The free parameters are named dED1, ND1, dEA1, NA1
// and, for further species in the order they were given, dED2, ND2, ...; and b, the mobility
// ratio's leading coefficient (Hall coefficients only). Energies are fitted in meV,
// concentrations and b in ln (they stay positive). GSL's Levenberg-Marquardt with geodesic
// acceleration and More's scaling.

struct FitRequest {
  CarrierModel model;  // the start values and everything that stays as given
  MeasuredData data;
  std::vector<std::string> parameters;  // the free ones, by name
  bool startFromData = false;  // estimate the start from the data instead of the model's values
  // b = mu_n / mu_p for Hall coefficients ("b" among the parameters frees its leading
  // coefficient), and r_H: the data are Hall densities n_H = n / r_H.
  HallSettings hall;
  // Asked before each evaluation of the model; false stops the fit (status Stopped). It is
  // called on the thread the fit runs on.
  std::function<bool()> keepGoing;
  // Fits from further starts too, the best kept (see FitModel).
  bool severalStarts = true;
};

struct FitParameter {
  std::string name;                                   // "dED1", "ND1", ...
  std::string unit;                                   // "meV" or "cm-3"
  NumberPattern pattern = NumberPattern::Scientific;  // how reports write its values
  double value = 0;
  double standardError = 0;
  bool determined = true;
  std::string note;  // why the data do not determine it, in a sentence
};

struct FitRow {
  double T = 0;
  double data = 0;      // cm^-3, or R_H in cm^3/C
  double model = 0;     // the fitted model's value as measured (the density divided by r_H, or R_H)
  double residual = 0;  // (ln model - ln data) / sigma, or (model - data) / sigma for R_H
  double n = 0, p = 0;  // cm^-3, the fitted model's
  // With the conductivity: the data's and the model's [S/cm], and the residual of its logarithm;
  // NaN without.
  double conductivityData = std::numeric_limits<double>::quiet_NaN();
  double conductivityModel = std::numeric_limits<double>::quiet_NaN();
  double conductivityResidual = std::numeric_limits<double>::quiet_NaN();
};

// A value derived from the fitted parameters: ND1-NA1, NA1/ND1.
struct DerivedValue {
  std::string name;
  std::string unit;                                   // "cm-3" or "" for a ratio
  NumberPattern pattern = NumberPattern::Scientific;  // how reports write its values
  double value = 0;
  double standardError = 0;
};

// How a fit ended, from GSL's status and its `info` together.
enum class FitStatus {
  Converged,          // the step or the gradient met its tolerance, or no step could lower chi2
                      // from the start, which is then the minimum
  Stopped,            // keepGoing() said to stop
  TooManyIterations,  // still moving after the most iterations allowed
  NoProgress,         // GSL could not go on for another reason (`gslStatus` says which)
  Unsolvable,         // the model cannot be solved where the fit ended
  OutOfRange,         // it ended with a parameter beyond what it can physically be
};

struct FitResult {
  FitStatus status = FitStatus::NoProgress;
  int gslStatus = 0;             // GSL's own status, for NoProgress
  std::string outsideParameter;  // for OutOfRange: the parameter's name
  bool Converged() const { return status == FitStatus::Converged; }
  int iterations = 0;
  double chi2 = 0;
  int degreesOfFreedom = 0;
  double rmsLogResidual = 0;  // of ln model - ln data, unweighted
  // When the fit did not converge: the values it last reached, with no standard error (NaN),
  // marked not determined.
  std::vector<FitParameter> parameters;
  std::vector<std::vector<double>> correlation;
  CarrierModel model;  // with the fitted values (the last values reached when it did not converge)
  HallSettings hall;   // likewise
  std::vector<FitRow> rows;
  // How good a converged fit is (fit_quality.h): chi2 / dof; whether the standard errors were
  // scaled by sqrt(chi2 / dof) (no sigma given); warnings in sentences; values derived from the
  // parameters with their errors from the covariance.
  double reducedChi2 = 0;
  bool errorsScaled = false;
  std::vector<std::string> warnings;
  std::vector<DerivedValue> derived;
};

// The parameters a fit can free beside the model's inputs, in the order a list shows them: the
// gap at 0 K (Eg0), the Hall factor (rH), for Hall coefficients the mobility ratio (b), and with
// the conductivity too (`joint`) the mobilities' power laws (mu_n300, k_n, mu_p300, k_p) in
// place of b.
std::vector<std::string> ExtraFitParameterNames(bool hall, bool joint = false);

// What is wrong with the names for this model, or "": an unknown name, a species the model does
// not have, a name given twice, no names.
std::string FitParametersProblem(const CarrierModel& model, const std::vector<std::string>& names);

// Runs the fit from the start asked for and, with `severalStarts`, from further starts (the
// start not asked for: the data's estimate or the values given; the first start with its free
// ionization energies spread from 5 to 320 meV), lowest chi2 first, until two converged fits end
// at the same minimum, or kMostStarts fits have run and one of them converged (while none has,
// every start is tried). The converged fit of lowest chi2 is reported;
// when another ended at a distinct minimum (a parameter over three standard errors away) within
// kAlikeChi2 of its chi2 (times chi2/dof when the errors are scaled), a warning names it.
// On more than kMostScoutPoints points, each start is first fitted to that many of them (evenly
// by index), and all of them are fitted from where that ended: the first start always, a further
// one only when it ended at a minimum not found yet.
inline constexpr std::size_t kMostStarts = 4;
inline constexpr std::size_t kMostScoutPoints = 2000;
inline constexpr double kAlikeChi2 = 4;
// The work of a fit, in points x dopant species x (free parameters + 2), three times that under
// Fermi-Dirac statistics: about 8 microseconds each on a desktop core. A fit of more is refused up
// front (some two minutes).
inline constexpr double kMostFitWork = 1.5e7;
// Throws EInvalidModel for names as above, more work than kMostFitWork, fewer points than free
// parameters + 1, a free concentration given as 0 without the start from the data, a Hall factor
// that is not positive, or a start where the model cannot be solved. A fit that does not converge
// is no error: `status` says why, and `model` holds the values it last reached. An exception other
// than the model's own, thrown while the model is evaluated (out of memory, say), is caught before
// it reaches GSL's C frames and thrown again once GSL has returned.
FitResult FitModel(const FitRequest& request);

// Why a fit that did not converge stopped, in a sentence of the language in force.
std::string FitStatusText(const FitResult& result);

// The start the data suggest: the donor (or, for holes, acceptor) energy from twice the steepest
// slope of ln(density T^-3/4) against 1/kT, and its concentration from the plateau (the largest
// density) plus the compensating concentration. Only the named parameters change.
CarrierModel EstimateStartFromData(const FitRequest& request);
