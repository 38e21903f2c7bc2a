#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/exceptions.h"
#include "carrier/bounded_exp.h"
#include "carrier/carrier_model.h"
#include "carrier/model_sweep.h"

// One calculation, as every front end asks for it: the window, carrier-sweep and carrier --plot
// read their inputs into a request (texts/request_texts.h) and run it; none of them chooses how
// it is solved.
struct CalculationRequest {
  CarrierModel model;
  // The fixed model (default material, Boltzmann statistics, one donor and one acceptor without
  // degeneracy) keeps its own bisection and its own reading of the inputs, whose levels are
  // formed in extended precision.
  bool fixedModel = true;
  SweepInputs fixedInputs;
  std::vector<double> temperatures;                // the grid, in order
  RootFinder rootFinder = FindRisingRootByNewton;  // the general model's
  // What reading the request found to tell the user (a materials file skipped, a preset
  // replaced), a line each; the result carries them on.
  std::vector<std::string> notices;
  // Asked now and then as the rows are computed (every kRowsBetweenAsking rows); false stops the
  // calculation with ECalculationStopped. It is called on the thread the calculation runs on.
  std::function<bool()> keepGoing;
};

inline constexpr std::size_t kRowsBetweenAsking = 64;

// A calculation stopped because its keepGoing said so: no result.
class ECalculationStopped : public Exception {
 public:
  ECalculationStopped() : Exception("stopped") {}
};

// The request for a model held as numbers (a fitted one, say), with no text read: the fixed
// model keeps its bisection, any other is validated (EInvalidModel naming the value).
CalculationRequest CalculationRequestOf(const CarrierModel& model);

// What a calculation gives: a row of numbers for each temperature of the grid, the one line that
// names the model, how many overflows of the exponential were reported, and the first temperature
// whose row is not charge-neutral (a negative concentration, say, leaves no level where
// p + N+ = n + N-; the row keeps the level the solver ended at).
//
// The fixed model computes with what it is given: a negative concentration is named (the first
// of ND1, NA1), and so are the temperatures at which its balance of charges is lost in rounding
// (the charges of a compensated sample cancel to within the rounding of their totals, so that
// the level is not determined to a kT).
struct CalculationResult {
  CarrierModel model;
  std::vector<ModelRow> rows;
  std::string summary;
  long overflowReports = 0;
  std::optional<double> firstNonNeutralT;
  std::optional<std::pair<std::string, double>> negativeConcentration;  // "ND1", -1e16
  std::optional<std::pair<double, double>> balanceLostInRounding;       // the first and last T
  std::vector<std::string> notices;                                     // the request's
};

// The notice naming the first row that is not charge-neutral, with `separator` in its
// temperature; "" when every row is neutral.
std::string NotNeutralNotice(const CalculationResult& result, std::string_view separator);

// Every notice of a result, a line each ("\n" between them), numbers with `separator`: the rows
// not neutral, a negative concentration, the rows whose balance is lost in rounding, then the
// request's; "" when there is none.
std::string CalculationNotice(const CalculationResult& result, std::string_view separator);

// The one line that counts the fixed model's overflow reports in place of a line each:
// "exp: OVERFLOW error (N 回)"; "" for none.
std::string OverflowCountNotice(long overflows);

// Runs the request. The fixed model reports each overflow of its exponential through `report` and
// hands each row to `onRow` as soon as it is computed, as its sweep always has; the general model
// computes every row first, so that a temperature where the solver fails (EInvalidModel naming it)
// hands on no row at all.
CalculationResult RunCalculation(const CalculationRequest& request, const OverflowReport& report,
                                 const ModelRowSink& onRow = {});

// The ionized fractions of a result against 1000/T, for the graph window: sum N+ / sum ND and
// sum N- / sum NA (left out where there are no donors or no acceptors).
struct IonizedFractions {
  std::vector<double> x;  // 1000 / T
  std::vector<double> donors, acceptors;
  bool hasDonors = false, hasAcceptors = false;
};
IonizedFractions IonizedFractionsOf(const CalculationResult& result);
