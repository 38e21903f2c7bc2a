#include "transport/klaassen.h"

#include <cmath>

namespace {

// The majority parameters of a dopant (part II, Table 1, as Masetti's): mu_max, mu_min [cm^2/Vs],
// N_ref,1 [cm^-3], alpha_1.
struct Majority {
  double muMax, muMin, nRef, alpha;
};
constexpr Majority kPhosphorus{1414, 68.5, 9.20e16, 0.711};
constexpr Majority kArsenic{1417, 52.2, 9.68e16, 0.68};
constexpr Majority kBoron{470.5, 44.9, 2.23e17, 0.719};
constexpr double kThetaElectrons = 2.285, kThetaHoles = 2.247;
// P's weights and the masses (in m0).
constexpr double kFCW = 2.459, kFBH = 3.828;
constexpr double kMassElectrons = 1, kMassHoles = 1.258;
// G(P) and F(P) (part I, Table 2).
constexpr double s1 = 0.89233, s2 = 0.41372, s3 = 0.19778, s4 = 0.28227, s5 = 0.005978,
                 s6 = 1.80618, s7 = 0.72169;
constexpr double r1 = 0.7643, r2 = 2.2999, r3 = 6.5502, r4 = 2.3670, r5 = -0.01552, r6 = 0.6478;
// The clustering of donors and acceptors (part I, eq. 14).
constexpr double kClusterD = 0.21, kClusterRefD = 4.0e20, kClusterA = 0.5, kClusterRefA = 7.2e20;

double Clustering(double N, double c, double nRef) {
  return N > 0 ? 1 + 1 / (c + (nRef / N) * (nRef / N)) : 1.0;
}

// G(P) for a carrier of mass ratio m at T.
double G(double P, double T, double m) {
  return 1 - s1 / std::pow(s2 + std::pow(T / (300 * m), s4) * P, s3) +
         s5 / std::pow(std::pow(300 * m / T, s7) * P, s6);
}

// G held at its minimum below the P where it has one: the minimum sought over ln P.
double HeldG(double P, double T, double m) {
  double low = std::log(1e-4), high = std::log(10.0);
  const double golden = 0.5 * (std::sqrt(5.0) - 1);
  for (int i = 0; i < 80; ++i) {
    const double a = high - golden * (high - low), b = low + golden * (high - low);
    if (G(std::exp(a), T, m) < G(std::exp(b), T, m)) {
      high = b;
    } else {
      low = a;
    }
  }
  const double lowest = std::exp(0.5 * (low + high));
  return P < lowest ? G(lowest, T, m) : G(P, T, m);
}

// F(P) for a carrier whose mass over the other's is `ratio`.
double F(double P, double ratio) {
  const double power = std::pow(P, r6);
  return (r1 * power + r2 + r3 * ratio) / (power + r4 + r5 * ratio);
}

}  // namespace

double KlaassenMobility(Carrier carrier, const KlaassenState& s) {
  const bool electrons = carrier == Carrier::Electron;
  const Majority& major = !electrons ? kBoron : s.donor == Dopant::Arsenic ? kArsenic : kPhosphorus;
  const double m = electrons ? kMassElectrons : kMassHoles;
  const double ratio = electrons ? kMassElectrons / kMassHoles : kMassHoles / kMassElectrons;
  const double tn = s.T / 300;
  const double lattice = major.muMax * std::pow(tn, -(electrons ? kThetaElectrons : kThetaHoles));
  const double muN =
      major.muMax * major.muMax / (major.muMax - major.muMin) * std::pow(tn, 3 * major.alpha - 1.5);
  const double muC = major.muMax * major.muMin / (major.muMax - major.muMin) * std::pow(tn, -0.5);
  const double zD = Clustering(s.ND, kClusterD, kClusterRefD);
  const double zA = Clustering(s.NA, kClusterA, kClusterRefA);
  const double nD = zD * s.ND, nA = zA * s.NA;
  // The majority impurities, the minority ones and the other carriers as this carrier sees them.
  const double same = electrons ? nD : nA, other = electrons ? nA : nD;
  const double otherCarriers = electrons ? s.p : s.n;
  const double z = electrons ? zD : zA;
  const double scattering = nD + nA + otherCarriers;
  const double conwellWeisskopf =
      3.97e13 * std::pow(tn * tn * tn / (z * z * z * scattering), 2.0 / 3);
  const double brooksHerring = 1.36e20 / (s.n + s.p) * m * tn * tn;
  const double P = 1 / (kFCW / conwellWeisskopf + kFBH / brooksHerring);
  const double effective = same + HeldG(P, s.T, m) * other + otherCarriers / F(P, ratio);
  const double impurities =
      muN * (scattering / effective) * std::pow(major.nRef / scattering, major.alpha) +
      muC * ((s.n + s.p) / effective);
  return 1 / (1 / lattice + 1 / impurities);
}
