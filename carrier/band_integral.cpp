#include "carrier/band_integral.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_integration.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "base/exceptions.h"
#include "carrier/carrier_messages.h"

namespace {

constexpr double kRelativeTolerance = 1e-10;
constexpr std::size_t kIntervals = 1000;

struct WorkspaceDeleter {
  void operator()(gsl_integration_workspace* w) const { gsl_integration_workspace_free(w); }
};

struct Occupancy {
  Statistics statistics;
  double eta;   // (EF - band edge) / kT, for the band's carriers
  double beta;  // alpha kT
  bool slope;   // the integrand of d/d eta instead
};

// The states times the occupation (or its derivative against eta) at x, with e^eta taken out
// where eta < 0 or the statistics are Boltzmann's, so that a band far from EF keeps its digits.
double Integrand(double x, void* parameters) {
  const Occupancy& o = *static_cast<const Occupancy*>(parameters);
  const double states = KaneStates(x, o.beta);
  if (o.statistics == Statistics::Boltzmann) return states * std::exp(-x);
  if (o.eta < 0) {
    const double below = std::exp(-x), tail = 1 + std::exp(o.eta - x);
    return o.slope ? states * below / (tail * tail) : states * below / tail;
  }
  if (o.slope) {  // f (1 - f) = d / (1 + d)^2 with d = e^-|x - eta|, which cannot overflow
    const double d = std::exp(-std::abs(x - o.eta));
    return states * d / ((1 + d) * (1 + d));
  }
  return states / (1 + std::exp(x - o.eta));
}

// The integral over the band of the integrand above, split at eta deep in the band.
double Integral(const Occupancy& occupancy, gsl_integration_workspace* workspace) {
  gsl_function f{Integrand, const_cast<Occupancy*>(&occupancy)};
  double part = 0, rest = 0, error = 0;
  const bool split = occupancy.statistics == Statistics::FermiDirac && occupancy.eta > 0;
  if (split && gsl_integration_qags(&f, 0, occupancy.eta, 0, kRelativeTolerance, kIntervals,
                                    workspace, &part, &error) != GSL_SUCCESS) {
    throw EInvalidModel(Say(kIntegralNotConverging));
  }
  if (gsl_integration_qagiu(&f, split ? occupancy.eta : 0, 0, kRelativeTolerance, kIntervals,
                            workspace, &rest, &error) != GSL_SUCCESS) {
    throw EInvalidModel(Say(kIntegralNotConverging));
  }
  return part + rest;
}

}  // namespace

double KaneStates(double x, double beta) {
  if (beta == 0) return std::sqrt(x);
  return std::sqrt(x * (1 + beta * x)) * (1 + 2 * beta * x);
}

LogBandCarriers LogBandIntegral(Statistics statistics, double eta, double beta, bool slope) {
  const std::unique_ptr<gsl_integration_workspace, WorkspaceDeleter> workspace(
      gsl_integration_workspace_alloc(kIntervals));
  if (!workspace) throw EInvalidModel(Say(kNoIntegrationWorkspace));
  const double carriers = Integral({statistics, eta, beta, false}, workspace.get());
  const double scale = statistics == Statistics::Boltzmann || eta < 0 ? eta : 0;
  const double value = scale + std::log(2 / std::sqrt(std::numbers::pi) * carriers);
  if (!slope || statistics == Statistics::Boltzmann) return {value, 1};
  return {value, Integral({statistics, eta, beta, true}, workspace.get()) / carriers};
}
