// Mobilities against their published figures, the two-carrier conduction, and silicon's
// resistivity converted as ASTM F723 does.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "../message_parameters.h"
#include "base/exceptions.h"
#include "transport/conduction.h"
#include "transport/klaassen.h"
#include "transport/mobility.h"
#include "transport/silicon_resistivity.h"
#include "transport/transport_messages.h"

namespace {

constexpr double kCharge = 1.602176634e-19;

// Masetti et al.'s fits at 300 K: phosphorus and boron at 1e17 cm^-3 (721.3 and 319.1 cm^2/Vs);
// the lattice-limited mu_max without dopants; and arsenic's lower heavy-doping floor.
TEST(Mobility, MasettiGivesItsPublishedFigures) {
  EXPECT_NEAR(MasettiMobility(Carrier::Electron, Dopant::Phosphorus, 300, 1e17), 721.3, 0.05);
  EXPECT_NEAR(MasettiMobility(Carrier::Hole, Dopant::Boron, 300, 1e17), 319.1, 0.05);
  EXPECT_DOUBLE_EQ(MasettiMobility(Carrier::Electron, Dopant::Phosphorus, 300, 0), 1414);
  EXPECT_DOUBLE_EQ(MasettiMobility(Carrier::Electron, Dopant::Arsenic, 300, 0), 1417);
  EXPECT_DOUBLE_EQ(MasettiMobility(Carrier::Hole, Dopant::Boron, 300, 0), 470.5);
  // Holes take boron's set whatever the donor; electrons of a boron-doped sample phosphorus's.
  EXPECT_EQ(MasettiMobility(Carrier::Hole, Dopant::Phosphorus, 300, 1e17),
            MasettiMobility(Carrier::Hole, Dopant::Boron, 300, 1e17));
  EXPECT_EQ(MasettiMobility(Carrier::Electron, Dopant::Boron, 300, 1e17),
            MasettiMobility(Carrier::Electron, Dopant::Phosphorus, 300, 1e17));
  // At 1e21 the floor mu_min1 - mu1 / (1 + (Cs/N)^beta) + ...: about 68.5 - 56.1 / 1.12 for P.
  const double heavy = MasettiMobility(Carrier::Electron, Dopant::Phosphorus, 300, 1e21);
  EXPECT_GT(heavy, 15);
  EXPECT_LT(heavy, 30);
  // The lattice part falls with temperature as (T/300)^-2.5 for electrons.
  EXPECT_NEAR(MasettiMobility(Carrier::Electron, Dopant::Phosphorus, 400, 0),
              1414 * std::pow(400.0 / 300, -2.5), 1e-9);
}

// Arora et al.: 88 + 1252 = 1340 and 54.3 + 407 = 461 cm^2/Vs in pure silicon at 300 K, falling
// with doping and with temperature.
TEST(Mobility, AroraGivesItsPublishedFigures) {
  EXPECT_NEAR(AroraMobility(Carrier::Electron, 300, 0), 1340, 2);
  EXPECT_NEAR(AroraMobility(Carrier::Hole, 300, 0), 461, 2);
  double previous = AroraMobility(Carrier::Electron, 300, 1e13);
  for (double N = 1e14; N <= 1e20; N *= 10) {
    const double mu = AroraMobility(Carrier::Electron, 300, N);
    EXPECT_LT(mu, previous) << N;
    previous = mu;
  }
  EXPECT_NEAR(AroraMobility(Carrier::Electron, 300, 1e20), 88, 5);
  EXPECT_LT(AroraMobility(Carrier::Hole, 400, 1e15), AroraMobility(Carrier::Hole, 300, 1e15));
}

TEST(Mobility, CaugheyThomasHasItsTwoLimits) {
  const CaugheyThomas m{.mu300 = 1400, .k = 2.2, .muMin = 65, .nRef = 8.5e16, .alpha = 0.72};
  EXPECT_NEAR(CaugheyThomasMobility(m, 300, 1e10), 1400, 0.05);
  EXPECT_NEAR(CaugheyThomasMobility(m, 300, 1e22), 65, 0.5);
  EXPECT_DOUBLE_EQ(CaugheyThomasMobility(m, 300, 8.5e16), 65 + (1400 - 65) / 2.0);
  // N_ref may follow T as (T / 300 K)^nRefPower: at 600 K with power 3 the half-way density is 8x.
  CaugheyThomas warm = m;
  warm.nRefPower = 3;
  warm.k = 0;
  EXPECT_DOUBLE_EQ(CaugheyThomasMobility(warm, 600, 8 * 8.5e16), 65 + (1400 - 65) / 2.0);
  const CaugheyThomas lattice{.mu300 = 3900, .k = 1.66};
  EXPECT_DOUBLE_EQ(CaugheyThomasMobility(lattice, 150, 1e18), 3900 * std::pow(0.5, -1.66));
}

// Klaassen's model: its majority carriers at 300 K are Masetti's fit (721.3 cm2/Vs for
// phosphorus at 1e17, 727 for arsenic), the lattice limit mu_max (300/T)^2.285, and minority
// electrons in heavily boron-doped silicon move faster than majority electrons at the same doping
// (part II's central result, Swirhun's and Dziewior's measurements): 1.6x at 1e19.
TEST(Mobility, KlaassenGivesItsPublishedBehaviour) {
  const auto electrons = [](double ND, double NA, double n, double p, double T = 300,
                            Dopant donor = Dopant::Phosphorus) {
    return KlaassenMobility(Carrier::Electron, {T, ND, NA, n, p, donor});
  };
  EXPECT_NEAR(electrons(1e17, 0, 1e17, 1e3), 721.3, 0.5);
  EXPECT_NEAR(electrons(1e17, 0, 1e17, 1e3, 300, Dopant::Arsenic), 727.0, 1.5);
  EXPECT_NEAR(electrons(1e13, 0, 1e13, 1e7) / 1414, 1, 0.005);
  EXPECT_NEAR(electrons(1e13, 0, 1e13, 1e7, 200) / (1414 * std::pow(1.5, 2.285)), 1, 0.01);
  const double minority = electrons(0, 1e19, 10, 1e19), majority = electrons(1e19, 0, 1e19, 10);
  EXPECT_GT(minority / majority, 1.4);
  EXPECT_LT(minority / majority, 2.0);
  const double holes =
      KlaassenMobility(Carrier::Hole, {300, 0, 1e17, 1e3, 1e17, Dopant::Phosphorus});
  EXPECT_NEAR(holes, 319.1, 5);  // Masetti's boron, without its low-density exp(-Pc/N) term
}

TEST(Mobility, ModelsAreNamed) {
  for (MobilityModel model : {MobilityModel::None, MobilityModel::Masetti, MobilityModel::Arora,
                              MobilityModel::Klaassen, MobilityModel::Material}) {
    EXPECT_EQ(FindMobilityModel(MobilityModelName(model)), model);
  }
  for (Dopant dopant : {Dopant::Phosphorus, Dopant::Arsenic, Dopant::Boron}) {
    EXPECT_EQ(FindDopant(DopantName(dopant)), dopant);
  }
  EXPECT_FALSE(FindMobilityModel("Klaassen"));
  EXPECT_FALSE(FindDopant("Boron"));
}

// sigma = e (n mu_n + p mu_p); R_H of one carrier is r_H / (e p) or -r_H / (e n), and changes
// sign where p mu_p^2 = n mu_n^2.
TEST(Conduction, FollowsTheTwoCarrierFormulas) {
  EXPECT_DOUBLE_EQ(Conductivity(1e16, 0, 1200, 400, kCharge), kCharge * 1.2e19);
  EXPECT_DOUBLE_EQ(Conductivity(1e16, 2e16, 1200, 400, kCharge), kCharge * (1.2e19 + 0.8e19));
  EXPECT_DOUBLE_EQ(HallCoefficient(0, 1e15, 3, 1, kCharge), 1 / (kCharge * 1e15));
  EXPECT_DOUBLE_EQ(HallCoefficient(1e15, 0, 1, 1.18, kCharge), -1.18 / (kCharge * 1e15));
  EXPECT_EQ(HallCoefficient(1e14, 4e14, 2, 1, kCharge), 0);
}

// The checks of ASTM F723: boron 1e15 cm^-3 is 13.31 ohm cm, phosphorus 4.482.
TEST(SiliconResistivity, GivesTheStandardsFigures) {
  EXPECT_NEAR(SiliconResistivity(1e15, Dopant::Boron), 13.31, 0.005);
  EXPECT_NEAR(SiliconResistivity(1e15, Dopant::Phosphorus), 4.482, 0.0005);
  // Lighter doping, higher resistivity, over the whole range both ways.
  for (Dopant dopant : {Dopant::Boron, Dopant::Phosphorus}) {
    const ConversionRange range = SiliconConversionRange(dopant);
    double previous = std::numeric_limits<double>::infinity();
    for (double N = range.lowestDensity; N <= range.highestDensity; N *= 1.5) {
      const double rho = SiliconResistivity(N, dopant);
      EXPECT_LT(rho, previous) << N;
      previous = rho;
    }
  }
}

// The directions are separate fits: a round trip comes back within the standard's
// self-consistency, 3 % for boron and 4.5 % for phosphorus, over their ranges.
TEST(SiliconResistivity, RoundTripsWithinTheStandardsConsistency) {
  for (const auto& [dopant, tolerance] :
       {std::pair{Dopant::Boron, 0.03}, std::pair{Dopant::Phosphorus, 0.045}}) {
    const ConversionRange range = SiliconConversionRange(dopant);
    for (double rho = range.lowestResistivity; rho <= range.highestResistivity; rho *= 1.3) {
      const double N = SiliconDopantDensity(rho, dopant);
      if (N < range.lowestDensity || N > range.highestDensity) continue;
      EXPECT_NEAR(SiliconResistivity(N, dopant) / rho, 1, tolerance)
          << DopantName(dopant) << " " << rho;
    }
  }
}

TEST(SiliconResistivity, RefusesWhatItDoesNotHold) {
  for (double rho : {5e-5, 2e4, 0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
    EXPECT_THROW(SiliconDopantDensity(rho, Dopant::Boron), EInvalidModel) << rho;
  }
  EXPECT_THROW(SiliconDopantDensity(1e-4, Dopant::Phosphorus), EInvalidModel);
  EXPECT_THROW(SiliconResistivity(1e21, Dopant::Phosphorus), EInvalidModel);
  EXPECT_NO_THROW(SiliconResistivity(1e21, Dopant::Boron));
  EXPECT_THROW(SiliconResistivity(1e16, Dopant::Arsenic), EInvalidModel);
  try {
    SiliconDopantDensity(5e4, Dopant::Phosphorus);
    ADD_FAILURE();
  } catch (const EInvalidModel& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("50000"), std::string::npos) << message;
    EXPECT_NE(message.find("phosphorus"), std::string::npos) << message;
  }
}

TEST(TransportMessages, EachHasBothTextsWithTheSameParameters) {
  for (const MessageKind& kind : kTransportMessages) {
    EXPECT_EQ(MessageParameters(kind.japanese), MessageParameters(kind.english)) << kind.english;
  }
}

}  // namespace
