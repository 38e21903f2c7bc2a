#pragma once

#include <optional>
#include <string_view>

#include "transport/dopant.h"

// Low-field mobilities [cm^2/Vs] against temperature T [K] and the total dopant density N
// [cm^-3] (donors and acceptors together, ionized or not).

enum class Carrier { Electron, Hole };

// A lattice part mu300 (T / 300 K)^-k and an impurity part of Caughey and Thomas's form:
//   mu = muMin + (mu300 (T / 300 K)^-k - muMin) / (1 + (N / (nRef (T / 300 K)^nRefPower))^alpha),
// the lattice part alone where nRef is 0 (Sotoodeh, Khalid and Rezazadeh's form, J. Appl. Phys.
// 87, 2890 (2000), where nRef follows T).
struct CaugheyThomas {
  double mu300 = 0;  // cm^2/Vs
  double k = 0;
  double muMin = 0;  // cm^2/Vs
  double nRef = 0;   // cm^-3
  double alpha = 1;
  double nRefPower = 0;
};
double CaugheyThomasMobility(const CaugheyThomas& m, double T, double N);

// Silicon's mobility models:
//   masetti  Masetti, Severi and Solmi, IEEE Trans. Electron Devices 30, 764 (1983), Table I:
//            electrons in phosphorus- or arsenic-doped silicon, holes in boron-doped; mu_max
//            scaled by (T / 300 K)^-2.5 for electrons and ^-2.2 for holes, as device simulators
//            take it (the published fit is of 300 K);
//   arora    Arora, Hauser and Roulston, IEEE Trans. Electron Devices 29, 292 (1982), eqs. 8
//            and 13 with Table 1: both carriers, 250 K to 500 K, one set for every dopant.
//   klaassen Klaassen's unified model (transport/klaassen.h): majority and minority carriers,
//            the donors as phosphorus or arsenic, the acceptors as boron, with the carriers'
//            own scattering.
// "material": the material's own Caughey-Thomas figures (a materials file's mobility_electrons and
// mobility_holes).
enum class MobilityModel { None, Masetti, Arora, Klaassen, Material };
// "none", "masetti", "arora", "klaassen", "material"
std::string_view MobilityModelName(MobilityModel model);
std::optional<MobilityModel> FindMobilityModel(std::string_view name);
std::string_view MobilityModelNames();  // "none|masetti|arora|klaassen|material"

// Masetti's mobility of electrons (by the donor: phosphorus, or arsenic; boron takes
// phosphorus's set) or of holes (boron's set whatever the dopant).
double MasettiMobility(Carrier carrier, Dopant donor, double T, double N);
double AroraMobility(Carrier carrier, double T, double N);
