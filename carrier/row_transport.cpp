/*
 * Turns a solved row's carrier densities into transport figures. The model's mobility setting
 * picks the formula for both carriers, and the two mobilities then feed the conductivity and the
 * Hall coefficient, from which the remaining figures follow.
 */
#include "carrier/row_transport.h"

#include <cmath>
#include <limits>

#include "transport/conduction.h"
#include "transport/klaassen.h"

namespace {

double Mobility(const CarrierModel& model, Carrier carrier, const ModelRow& row, double N) {
  const double T = row.T;
  if (model.mobility == MobilityModel::Arora) return AroraMobility(carrier, T, N);
  if (model.mobility == MobilityModel::Klaassen) {
    // Takes donors and acceptors apart, so N goes unused here: donors of 1e17 and acceptors of
    // 4e16 stay two figures, not 1.4e17. Full concentrations are summed, not the ionized part.
    KlaassenState state{T, 0, 0, row.n, row.p, DonorDopant(model)};
    for (const DopantSpecies& s : model.donors) state.ND += s.concentration;
    for (const DopantSpecies& s : model.acceptors) state.NA += s.concentration;
    return KlaassenMobility(carrier, state);
  }
  if (model.mobility == MobilityModel::Material) {
    // ValidateModel refuses a material without mobilities; NaN should one come here unchecked.
    const std::optional<CaugheyThomas>& m = carrier == Carrier::Electron
                                                ? model.material.electronMobility
                                                : model.material.holeMobility;
    return m ? CaugheyThomasMobility(*m, T, N) : std::numeric_limits<double>::quiet_NaN();
  }
  // Every setting not tested above ends here, so a new mobility model needs its own branch.
  return MasettiMobility(carrier, DonorDopant(model), T, N);
}

}  // namespace

CarrierMobilities ModelMobilities(const CarrierModel& model, const ModelRow& row) {
  const double N = TotalDopantDensity(model);
  return {Mobility(model, Carrier::Electron, row, N), Mobility(model, Carrier::Hole, row, N)};
}

RowTransport TransportOfRow(const CarrierModel& model, const ModelRow& row) {
  const double charge = ConstantsOf(model.constants).elementaryCharge;
  RowTransport t;
  const CarrierMobilities mobilities = ModelMobilities(model, row);
  t.muN = mobilities.electrons;
  t.muP = mobilities.holes;
  t.sigma = Conductivity(row.n, row.p, t.muN, t.muP, charge);
  t.rho = 1 / t.sigma;
  t.RH = HallCoefficient(row.n, row.p, t.muN / t.muP, 1, charge);
  // The charge cancels: for electrons alone |RH| is 1/(qn) and sigma is q n muN, leaving muN.
  t.muH = std::abs(t.RH) * t.sigma;
  return t;
}
