#pragma once

#include "carrier/carrier_model.h"
#include "carrier/model_sweep.h"

// What a row's electrons and holes carry under the model's mobility model, with the Hall factor
// 1: the mobilities at the row's temperature and the model's total dopant density (donors and
// acceptors together), the conductivity, its inverse, the two-carrier Hall coefficient and the
// Hall mobility |R_H| sigma.
struct RowTransport {
  double muN = 0, muP = 0;  // cm^2/Vs
  double sigma = 0;         // S/cm
  double rho = 0;           // ohm cm
  double RH = 0;            // cm^3/C, positive where holes dominate
  double muH = 0;           // cm^2/Vs
};

// For a model whose mobility is not None.
RowTransport TransportOfRow(const CarrierModel& model, const ModelRow& row);

// The electrons' and the holes' mobilities [cm^2/Vs] of the model's mobility model at a row's
// temperature, the model's total dopant density (Klaassen's: its donors and acceptors apart) and
// the row's carriers (which Klaassen's scattering takes).
struct CarrierMobilities {
  double electrons = 0, holes = 0;
};
CarrierMobilities ModelMobilities(const CarrierModel& model, const ModelRow& row);
