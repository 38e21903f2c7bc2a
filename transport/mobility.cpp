/*
 * Computes mobilities from three fitted formulas and translates the models' names. Each formula
 * stands alone and keeps no state; nothing here chooses among them by MobilityModel, so the caller
 * does. All three lower the mobility from a lattice value towards a floor as N grows.
 */
#include "transport/mobility.h"

#include <cmath>

#include "base/name_table.h"

namespace {

constexpr NameTable<MobilityModel, 5> kModelNames{{
    {MobilityModel::None, "none"},
    {MobilityModel::Material, "material"},
    {MobilityModel::Masetti, "masetti"},
    {MobilityModel::Arora, "arora"},
    {MobilityModel::Klaassen, "klaassen"},
}};

// mu = muMin1 exp(-pc / N) + (muMax - muMin2) / (1 + (N / cr)^alpha) - mu1 / (1 + (cs / N)^beta)
struct MasettiSet {
  double muMin1, muMin2, mu1, muMax, cr, cs, alpha, beta, pc;
};
constexpr MasettiSet kMasettiPhosphorus{68.5, 68.5, 56.1, 1414, 9.20e16, 3.41e20, 0.711, 1.98, 0};
constexpr MasettiSet kMasettiArsenic{52.2, 52.2, 43.4, 1417, 9.68e16, 3.43e20, 0.680, 2.00, 0};
constexpr MasettiSet kMasettiBoron{44.9, 0, 29.0, 470.5, 2.23e17, 6.10e20, 0.719, 2.00, 9.23e16};

}  // namespace

double CaugheyThomasMobility(const CaugheyThomas& m, double T, double N) {
  const double lattice = m.mu300 * std::pow(T / 300, -m.k);
  // Leaving here avoids N / 0, which would give muMin, or NaN at N = 0.
  if (m.nRef == 0) return lattice;
  const double nRef = m.nRefPower == 0 ? m.nRef : m.nRef * std::pow(T / 300, m.nRefPower);
  return m.muMin + (lattice - m.muMin) / (1 + std::pow(N / nRef, m.alpha));
}

std::string_view MobilityModelName(MobilityModel model) { return NameIn(kModelNames, model); }

std::optional<MobilityModel> FindMobilityModel(std::string_view name) {
  return FindIn(kModelNames, name);
}

// Spelled apart from kModelNames and in another order: a new model goes into both.
std::string_view MobilityModelNames() { return "none|masetti|arora|klaassen|material"; }

double MasettiMobility(Carrier carrier, Dopant donor, double T, double N) {
  const bool electrons = carrier == Carrier::Electron;
  const MasettiSet& s = !electrons                 ? kMasettiBoron
                        : donor == Dopant::Arsenic ? kMasettiArsenic
                                                   : kMasettiPhosphorus;
  // Only muMax follows T; the other figures of the set stay as they are at 300 K.
  const double muMax = s.muMax * std::pow(T / 300, electrons ? -2.5 : -2.2);
  // Without dopants the impurity terms go to their limits: exp(-pc / N) to 0 where pc > 0 (to 1
  // where pc is 0), the last term to 0; mu is then mu_max.
  const double first = s.pc == 0 ? s.muMin1 : N > 0 ? s.muMin1 * std::exp(-s.pc / N) : 0.0;
  const double last = N <= 0 ? 0.0 : s.mu1 / (1 + std::pow(s.cs / N, s.beta));
  // Phosphorus at 300 K and N = cr = 9.20e16: 68.5 + 1345.5 / 2 - almost 0, about 741.
  return first + (muMax - s.muMin2) / (1 + std::pow(N / s.cr, s.alpha)) - last;
}

double AroraMobility(Carrier carrier, double T, double N) {
  const double tn = T / 300;
  const bool electrons = carrier == Carrier::Electron;
  const double muMin = (electrons ? 88.0 : 54.3) * std::pow(tn, -0.57);
  // These powers take T itself, not tn: at 300 K mu0 is about 1252 for electrons and 407 for
  // holes. It is added on top of muMin, so undoped electrons reach about 1340.
  const double mu0 = electrons ? 7.4e8 * std::pow(T, -2.33) : 1.36e8 * std::pow(T, -2.23);
  const double nRef = (electrons ? 1.26e17 : 2.35e17) * std::pow(tn, 2.4);
  const double alpha = 0.88 * std::pow(tn, -0.146);
  return muMin + mu0 / (1 + std::pow(N / nRef, alpha));
}
