#include "carrier/energy_distribution.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_integration.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "base/exceptions.h"
#include "base/messages.h"

namespace {

constexpr double kRelativeTolerance = 1e-10;
constexpr std::size_t kIntervals = 1000;
constexpr double kReach = 20;  // kT past the band edge, or past EF, that the points go

struct WorkspaceDeleter {
  void operator()(gsl_integration_workspace* w) const { gsl_integration_workspace_free(w); }
};

struct Occupancy {
  Statistics statistics;
  double eta;  // (EF - band edge) / kT, for the band's carriers
};

// sqrt(x) times the occupation at x kT into the band, with e^eta taken out where eta < 0 (so
// that a band far from EF keeps its digits): the integrand of J, where the integral over the band
// is e^min(eta, 0) J.
double Integrand(double x, void* parameters) {
  const Occupancy& o = *static_cast<const Occupancy*>(parameters);
  if (o.statistics == Statistics::Boltzmann) return std::sqrt(x) * std::exp(-x);
  if (o.eta < 0) return std::sqrt(x) * std::exp(-x) / (1 + std::exp(o.eta - x));
  return std::sqrt(x) / (1 + std::exp(x - o.eta));
}

// (2 / sqrt(pi)) times the integral of sqrt(x) occ(x) over x from 0: F_1/2(eta) for Fermi-Dirac
// statistics, e^eta for Boltzmann's, in logarithm.
double LogBandIntegral(Statistics statistics, double eta) {
  Occupancy occupancy{statistics, eta};
  gsl_function f{Integrand, &occupancy};
  const std::unique_ptr<gsl_integration_workspace, WorkspaceDeleter> workspace(
      gsl_integration_workspace_alloc(kIntervals));
  if (!workspace) throw EInvalidModel(Say(kNoIntegrationWorkspace));
  double total = 0, part = 0, error = 0;
  const bool split = statistics == Statistics::FermiDirac && eta > 0;
  if (split) {
    if (gsl_integration_qags(&f, 0, eta, 0, kRelativeTolerance, kIntervals, workspace.get(), &part,
                             &error) != GSL_SUCCESS) {
      throw EInvalidModel(Say(kIntegralNotConverging));
    }
  }
  if (gsl_integration_qagiu(&f, split ? eta : 0, 0, kRelativeTolerance, kIntervals, workspace.get(),
                            &total, &error) != GSL_SUCCESS) {
    throw EInvalidModel(Say(kIntegralNotConverging));
  }
  const double scale = statistics == Statistics::Boltzmann || eta < 0 ? eta : 0;
  return scale + std::log(2 / std::sqrt(std::numbers::pi) * (total + part));
}

double Occupation(Statistics statistics, double x, double eta) {
  return statistics == Statistics::Boltzmann ? std::exp(eta - x) : 1 / (1 + std::exp(x - eta));
}

}  // namespace

EnergyDistribution DistributionAt(const CarrierModel& model, double T, double EF, int points) {
  const PhysicalConstants& constants = ConstantsOf(model.constants);
  EnergyDistribution d;
  d.T = T;
  d.EF = EF;
  d.kT = constants.boltzmann * T;
  d.Ec = BandGap(model.material, T);
  const double logNc = LogConductionStates(model.material, constants.statesPrefactor, T);
  const double logNv = LogValenceStates(model.material, constants.statesPrefactor, T);
  const double etaN = (EF - d.Ec) / d.kT, etaP = -EF / d.kT;
  d.n = std::exp(logNc + LogBandIntegral(model.statistics, etaN));
  d.p = std::exp(logNv + LogBandIntegral(model.statistics, etaP));
  const auto band = [&](double logStates, double eta, double edge, double direction,
                        std::vector<double>& energy, std::vector<double>& density) {
    const double reach = std::max(kReach, eta + kReach);
    for (int i = 0; i < points; ++i) {
      const double x = reach * i / (points - 1);
      energy.push_back(edge + direction * x * d.kT);
      density.push_back(std::exp(logStates) * 2 / std::sqrt(std::numbers::pi) * std::sqrt(x) /
                        d.kT * Occupation(model.statistics, x, eta));
    }
  };
  band(logNc, etaN, d.Ec, 1, d.electronEnergy, d.electrons);
  band(logNv, etaP, 0, -1, d.holeEnergy, d.holes);
  return d;
}
