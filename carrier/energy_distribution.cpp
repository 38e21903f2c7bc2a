/*
 * Computes the two carrier densities and how they spread over energy at one temperature and Fermi
 * level. The gap and the logarithms of the band states come first, then EF's distance from each
 * edge in kT. The totals n and p come from band integrals, while one lambda samples both bands, so
 * changing `points` alters the curves but not the totals.
 */
#include "carrier/energy_distribution.h"

#include <cmath>
#include <numbers>

#include "carrier/band_integral.h"

namespace {

constexpr double kReach = 20;  // kT past the band edge, or past EF, that the points go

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
  d.Ec = ModelGap(model, T);
  const double logNc = LogConductionStates(model.material, constants.statesPrefactor, T);
  const double logNv = LogValenceStates(model.material, constants.statesPrefactor, T);
  const double etaN = (EF - d.Ec) / d.kT, etaP = -EF / d.kT;
  const double kane = model.material.nonparabolicity * d.kT;
  d.n = std::exp(logNc + LogBandIntegral(model.statistics, etaN, kane, false).value);
  d.p = std::exp(logNv + LogBandIntegral(model.statistics, etaP, 0, false).value);
  const auto band = [&](double logStates, double eta, double edge, double direction, double beta,
                        std::vector<double>& energy, std::vector<double>& density) {
    // Follows EF into a degenerate band: eta = 5 samples to 25 kT, while eta = -10 still samples
    // to 20 kT.
    const double reach = std::max(kReach, eta + kReach);
    for (int i = 0; i < points; ++i) {
      // Both ends are included, so `points` must be at least 2.
      const double x = reach * i / (points - 1);
      energy.push_back(edge + direction * x * d.kT);
      density.push_back(std::exp(logStates) * 2 / std::sqrt(std::numbers::pi) *
                        KaneStates(x, beta) / d.kT * Occupation(model.statistics, x, eta));
    }
  };
  band(logNc, etaN, d.Ec, 1, kane, d.electronEnergy, d.electrons);
  // Hole energies run downward from Ev = 0, hence direction -1.
  band(logNv, etaP, 0, -1, 0, d.holeEnergy, d.holes);
  return d;
}
