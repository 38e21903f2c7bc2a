#include "carrier/model_sweep.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>

#include "base/exceptions.h"
#include "carrier/band_integral.h"
#include "carrier/carrier_messages.h"
#include "carrier/fermi_dirac.h"
#include "carrier/root_finder.h"
#include "carrier/sweep_types.h"
#include "number_texts/number_format.h"

namespace {

constexpr double kMinusInfinity = -std::numeric_limits<double>::infinity();
constexpr double kMilliToElectronVolt = 0.001;
// The first brackets, in units of kT either side of the guess; each doubles until it holds the
// root. The level moves a few kT from one temperature of a sweep to the next; the intrinsic level
// under Fermi-Dirac statistics lies within a kT of the Boltzmann one.
constexpr double kFirstHalfWidth = 4;
constexpr double kIntrinsicHalfWidth = 0.5;
// Donors and acceptors whose totals differ by less than this part of the larger are compensated:
// their balance is written so that it keeps its digits (see CompensatedImbalanceWithSlope).
constexpr double kCompensated = 1e-3;

// ln(1 + e^z) without overflow or loss.
double Softplus(double z) { return z > 0 ? z + std::log1p(std::exp(-z)) : std::log1p(std::exp(z)); }

// ln(1 + e^z) and its slope e^z / (1 + e^z), from one exponential.
Sloped SoftplusWithSlope(double z) {
  const double e = std::exp(-std::abs(z));
  return {z > 0 ? z + std::log1p(e) : std::log1p(e), z > 0 ? 1 / (1 + e) : e / (1 + e)};
}

// ln(sum of e^x) over terms added one by one; -infinity terms (a zero density) add nothing.
class LogSum {
 public:
  void Add(double x) {
    if (x == kMinusInfinity) return;
    if (x > largest_) {
      sum_ = sum_ * std::exp(largest_ - x) + 1;
      largest_ = x;
    } else {
      sum_ += std::exp(x - largest_);
    }
  }
  double Value() const { return largest_ + std::log(sum_); }

 private:
  double largest_ = kMinusInfinity;
  double sum_ = 0;
};

// The same with the slope of the sum's logarithm: each term comes with the slope of its own
// logarithm, and the sum's is their average weighted by the terms.
class SlopedLogSum {
 public:
  void Add(double x, double slope) {
    if (x == kMinusInfinity) return;
    if (x > largest_) {
      const double scale = std::exp(largest_ - x);
      sum_ = sum_ * scale + 1;
      slopeSum_ = slopeSum_ * scale + slope;
      largest_ = x;
    } else {
      const double weight = std::exp(x - largest_);
      sum_ += weight;
      slopeSum_ += weight * slope;
    }
  }
  Sloped Value() const {
    if (sum_ == 0) return {kMinusInfinity, 0};
    return {largest_ + std::log(sum_), slopeSum_ / sum_};
  }

 private:
  double largest_ = kMinusInfinity;
  double sum_ = 0;
  double slopeSum_ = 0;
};

struct LogSpecies {
  double concentration;
  double logConcentration;
  double logDegeneracy;
  double level;  // eV above the valence-band edge
};

// The material at T: its gap and ln Nc, ln Nv.
BandEdgesAt BandEdgesAtT(const CarrierModel& model, const PhysicalConstants& constants, double T) {
  return {ModelGap(model, T), LogConductionStates(model.material, constants.statesPrefactor, T),
          LogValenceStates(model.material, constants.statesPrefactor, T)};
}

// Everything about one temperature that does not depend on EF.
struct Temperature {
  // `bands`: the material's gap and states at T when formed already, else nullptr.
  Temperature(double T_, const CarrierModel& model, const BandEdgesAt* bands = nullptr)
      : T(T_), statistics(model.statistics), complete(model.ionization == Ionization::Complete) {
    const PhysicalConstants& constants = ConstantsOf(model.constants);
    kT = constants.boltzmann * T;
    const BandEdgesAt material = bands != nullptr ? *bands : BandEdgesAtT(model, constants, T);
    Eg = material.Eg;
    logNc = material.logNc;
    logNv = material.logNv;
    kane = model.material.nonparabolicity * kT;
    // Under Boltzmann's statistics the non-parabolic band only scales Nc, by a factor of T.
    if (kane > 0 && statistics == Statistics::Boltzmann) {
      logNcKane = logNc + LogBandIntegral(statistics, 0, kane, false).value;
    }
    for (const DopantSpecies& s : model.donors) {
      AddSpecies(model, true, s,
                 Eg - kMilliToElectronVolt * EffectiveIonizationEnergy(model, true, s), donors);
    }
    for (const DopantSpecies& s : model.acceptors) {
      AddSpecies(model, false, s, kMilliToElectronVolt * EffectiveIonizationEnergy(model, false, s),
                 acceptors);
    }
    double totalDonors = 0, totalAcceptors = 0;
    for (const DopantSpecies& s : model.donors) totalDonors += s.concentration;
    for (const DopantSpecies& s : model.acceptors) totalAcceptors += s.concentration;
    const double larger = std::max(totalDonors, totalAcceptors);
    compensated = larger > 0 && std::abs(totalDonors - totalAcceptors) <= kCompensated * larger;
  }

  // A species at its level; under Altermatt's ionization its localized share there and the rest,
  // merged with the band, as a species whose level lies out of reach (ionized at any EF).
  void AddSpecies(const CarrierModel& model, bool donor, const DopantSpecies& s, double level,
                  std::vector<LogSpecies>& species) const {
    const double logDegeneracy = std::log(DegeneracyAt(s, kT));
    if (model.ionization != Ionization::Altermatt) {
      species.push_back({s.concentration, std::log(s.concentration), logDegeneracy, level});
      return;
    }
    const double b = AltermattLocalizedShare(model, donor, s);
    const double localized = b * s.concentration, merged = s.concentration - localized;
    constexpr double kOutOfReach = std::numeric_limits<double>::infinity();
    species.push_back({localized, std::log(localized), logDegeneracy, level});
    species.push_back({merged, std::log(merged), 0.0, donor ? kOutOfReach : -kOutOfReach});
  }

  double LogOccupancy(double eta) const {
    return statistics == Statistics::Boltzmann ? eta : LogFermiDiracHalf(eta);
  }
  double LogElectrons(double EF) const {
    if (kane > 0) return LogKaneElectrons(EF, false).value;
    return logNc + LogOccupancy((EF - Eg) / kT);
  }
  Sloped LogKaneElectrons(double EF, bool slope) const {
    const double eta = (EF - Eg) / kT;
    if (statistics == Statistics::Boltzmann) return {logNcKane + eta, 1 / kT};
    const LogBandCarriers f = LogBandIntegral(statistics, eta, kane, slope);
    return {logNc + f.value, f.slope / kT};
  }
  double LogHoles(double EF) const { return logNv + LogOccupancy(-EF / kT); }

  // ln of the ionized donors, N / (1 + g e^((EF - E) / kT)) (N when ionization is complete),
  // summed over the species.
  double LogIonizedDonors(double EF) const {
    LogSum sum;
    for (const LogSpecies& s : donors) {
      sum.Add(complete ? s.logConcentration
                       : s.logConcentration - Softplus(s.logDegeneracy + (EF - s.level) / kT));
    }
    return sum.Value();
  }
  // ln of the ionized acceptors, N / (1 + g e^((E - EF) / kT)), summed over the species.
  double LogIonizedAcceptors(double EF) const {
    LogSum sum;
    for (const LogSpecies& s : acceptors) {
      sum.Add(complete ? s.logConcentration
                       : s.logConcentration - Softplus(s.logDegeneracy + (s.level - EF) / kT));
    }
    return sum.Value();
  }

  // The balance of charges, ln(Q- / Q+), as ImbalanceWithSlope gives it.
  double Imbalance(double EF) const { return ImbalanceWithSlope(EF).value; }
  // The same with their slopes against EF, for Newton's method.
  Sloped OccupancyWithSlope(double eta) const {
    if (statistics == Statistics::Boltzmann) return {eta, 1};
    const LogFermiDiracHalfSloped f = LogFermiDiracHalfWithSlope(eta);
    return {f.value, f.slope};
  }
  Sloped ElectronsWithSlope(double EF) const {
    if (kane > 0) return LogKaneElectrons(EF, true);
    const Sloped f = OccupancyWithSlope((EF - Eg) / kT);
    return {logNc + f.value, f.slope / kT};
  }
  Sloped HolesWithSlope(double EF) const {
    const Sloped f = OccupancyWithSlope(-EF / kT);
    return {logNv + f.value, -f.slope / kT};
  }
  // ln(Q- / Q+) with its slope against EF, for Newton's method: rises monotonically with EF, from
  // -infinity in the valence band to +infinity in the conduction band; Q- = n + N-, Q+ = p + N+.
  Sloped ImbalanceWithSlope(double EF) const {
    return compensated ? CompensatedImbalanceWithSlope(EF) : PlainImbalanceWithSlope(EF);
  }
  Sloped PlainImbalanceWithSlope(double EF) const {
    SlopedLogSum negative, positive;
    const Sloped n = ElectronsWithSlope(EF), p = HolesWithSlope(EF);
    negative.Add(n.value, n.slope);
    positive.Add(p.value, p.slope);
    for (const LogSpecies& s : acceptors) {
      if (complete) {
        negative.Add(s.logConcentration, 0);
      } else {
        const Sloped f = SoftplusWithSlope(s.logDegeneracy + (s.level - EF) / kT);
        negative.Add(s.logConcentration - f.value, f.slope / kT);
      }
    }
    for (const LogSpecies& s : donors) {
      if (complete) {
        positive.Add(s.logConcentration, 0);
      } else {
        const Sloped f = SoftplusWithSlope(s.logDegeneracy + (EF - s.level) / kT);
        positive.Add(s.logConcentration - f.value, -f.slope / kT);
      }
    }
    const Sloped below = negative.Value(), above = positive.Value();
    return {below.value - above.value, below.slope - above.slope};
  }
  // The same where the donors and acceptors nearly cancel (`compensated`): written so that the
  // difference of Q- and Q+ keeps its digits. A species mostly ionized enters as its concentration
  // less its neutral part (N+ = ND - N0), the concentrations of those summed once and put on the
  // side where their difference falls, and a species mostly neutral as its ionized part. The
  // totals ND and NA then cancel exactly, and what decides the level (the neutral parts, n and p)
  // is not lost in the rounding of two near-equal sums.
  Sloped CompensatedImbalanceWithSlope(double EF) const {
    SlopedLogSum negative, positive;
    const Sloped n = ElectronsWithSlope(EF), p = HolesWithSlope(EF);
    negative.Add(n.value, n.slope);
    positive.Add(p.value, p.slope);
    double fullPositive = 0;  // the concentrations entered whole: donors less acceptors
    for (const LogSpecies& s : acceptors) {
      AddCompensatedSpecies(s, s.logDegeneracy + (s.level - EF) / kT, false, negative, positive,
                            fullPositive);
    }
    for (const LogSpecies& s : donors) {
      AddCompensatedSpecies(s, s.logDegeneracy + (EF - s.level) / kT, true, positive, negative,
                            fullPositive);
    }
    if (fullPositive != 0) {
      (fullPositive > 0 ? positive : negative).Add(std::log(std::abs(fullPositive)), 0);
    }
    const Sloped below = negative.Value(), above = positive.Value();
    return {below.value - above.value, below.slope - above.slope};
  }
  // One species of that balance, z = ln(N0 / N±) (rising with EF for a donor, falling for an
  // acceptor): mostly ionized (z < 0) its concentration goes into `fullPositive` (a donor's with
  // its sign, an acceptor's against it) and its neutral part N0 = N / (1 + e^-z) onto the
  // `neutralSide`; mostly neutral, its ionized part N / (1 + e^z) onto the `chargedSide`.
  void AddCompensatedSpecies(const LogSpecies& s, double z, bool donor, SlopedLogSum& chargedSide,
                             SlopedLogSum& neutralSide, double& fullPositive) const {
    if (complete || z < 0) {
      if (donor) {
        fullPositive += s.concentration;
      } else {
        fullPositive -= s.concentration;
      }
    }
    if (complete) return;
    if (z < 0) {
      const Sloped f = SoftplusWithSlope(-z);
      neutralSide.Add(s.logConcentration - f.value, donor ? f.slope / kT : -f.slope / kT);
    } else {
      const Sloped f = SoftplusWithSlope(z);
      chargedSide.Add(s.logConcentration - f.value, donor ? -f.slope / kT : f.slope / kT);
    }
  }
  Sloped IntrinsicImbalanceWithSlope(double EF) const {
    const Sloped n = ElectronsWithSlope(EF), p = HolesWithSlope(EF);
    return {n.value - p.value, n.slope - p.slope};
  }

  double T;
  Statistics statistics;
  bool complete;
  double kT, Eg, logNc, logNv;
  double kane;           // alpha kT of a non-parabolic conduction band, 0 for a parabolic one
  double logNcKane = 0;  // ln of Nc times the non-parabolic band's factor, under Boltzmann
  std::vector<LogSpecies> donors, acceptors;
  // Whether the donors' and acceptors' totals agree to within kCompensated of the larger: where
  // they differ more, the plain sums lose no digit that matters (a part in 10^13 of the neutral
  // part, at most), and keep the numbers they have always given.
  bool compensated = false;
};

// The root of ln(Q- / Q+) (or ln(n / p)) at one temperature; an error naming the temperature
// when the solver found no bracket or did not converge, never a guess.
// At low temperatures the level must be placed within a small part of kT, so that the row is
// neutral: ln(Q- / Q+) changes by about (EF error) / kT.
constexpr double kToleranceInKT = 1e-9;
// A row whose ln(Q- / Q+) at its level is further from 0 than this is not neutral.
constexpr double kMostImbalance = 1e-6;

template <class Function>
double SolveAt(double T, double kT, const Function& function, double guess, double halfWidth,
               const MessageKind& what, RootFinder finder) {
  const RootResult result =
      FindRisingRoot(function, guess, halfWidth, kMostRootIterations,
                     std::min(kRootAbsoluteTolerance, kToleranceInKT * kT), finder);
  if (!result.converged) {
    throw EInvalidModel(
        Say(kRootNotFound, {Say(what), ShortestText(T),
                            Say(result.bracketed ? kIterationNotConverging : kNoBracket)}));
  }
  return result.root;
}

struct Intrinsic {
  double level;    // eV
  double density;  // cm^-3
};

// Where n = p in the undoped material. Under Boltzmann statistics it has a closed form; under
// Fermi-Dirac statistics it lies within a kT of that.
Intrinsic IntrinsicOf(const Temperature& at, RootFinder finder) {
  // A non-parabolic band's states scale Nc under Boltzmann's statistics.
  const double logNc =
      at.kane > 0 && at.statistics == Statistics::Boltzmann ? at.logNcKane : at.logNc;
  const double boltzmannLevel = 0.5 * at.Eg + 0.5 * at.kT * (at.logNv - logNc);
  if (at.statistics == Statistics::Boltzmann) {
    return {boltzmannLevel, std::exp(0.5 * (logNc + at.logNv) - at.Eg / (2 * at.kT))};
  }
  const auto imbalance = [&at](double EF) { return at.IntrinsicImbalanceWithSlope(EF); };
  const double level = SolveAt(at.T, at.kT, imbalance, boltzmannLevel, kIntrinsicHalfWidth * at.kT,
                               kIntrinsicDensityWord, finder);
  return {level, std::exp(at.LogElectrons(level))};
}

// The row's temperature, Fermi level (solved from `guess`), n, p and gap at `at`; the other
// columns are left to the caller.
ModelRow LevelAndDensities(const Temperature& at, double guess, RootFinder finder) {
  const auto imbalance = [&at](double EF) { return at.ImbalanceWithSlope(EF); };
  ModelRow row;
  row.T = at.T;
  row.EF = SolveAt(at.T, at.kT, imbalance, guess, kFirstHalfWidth * at.kT, kFermiLevelWord, finder);
  row.n = std::exp(at.LogElectrons(row.EF));
  row.p = std::exp(at.LogHoles(row.EF));
  row.Eg = at.Eg;
  return row;
}

// Throws EInvalidModel naming the temperature when the row's charges do not balance.
void CheckNeutral(const Temperature& at, const ModelRow& row) {
  if (const double balance = at.Imbalance(row.EF); !(std::abs(balance) <= kMostImbalance)) {
    throw EInvalidModel(Say(kRowNotNeutral, {ShortestText(at.T), ShortestText(balance)}));
  }
}

// The densities alone at T, the material formed already: T, EF, n, p and Eg as SolveGeneralModel
// gives them, the other columns NaN; checked as every row is.
ModelRow SolveDensities(double T, const CarrierModel& model, double guess,
                        const BandEdgesAt& bands) {
  const Temperature at(T, model, &bands);
  ModelRow row = LevelAndDensities(at, guess, FindRisingRootByNewton);
  constexpr double kNotFormed = std::numeric_limits<double>::quiet_NaN();
  row.ni = row.Ei = row.niBoltzmann = row.Nc = row.Nv = kNotFormed;
  row.ionizedDonors = row.ionizedAcceptors = kNotFormed;
  for (double value : {row.EF, row.n, row.p}) {
    if (!std::isfinite(value)) throw EInvalidModel(Say(kRowNotFinite, {ShortestText(T)}));
  }
  CheckNeutral(at, row);
  return row;
}

}  // namespace

ModelRow SolveGeneralModel(double T, const CarrierModel& model, double guess, RootFinder finder) {
  const Temperature at(T, model);
  ModelRow row = LevelAndDensities(at, guess, finder);
  const double EF = row.EF;
  const Intrinsic intrinsic = IntrinsicOf(at, finder);
  row.ni = intrinsic.density;
  row.Ei = intrinsic.level;
  row.niBoltzmann = std::exp(0.5 * (at.logNc + at.logNv) - at.Eg / (2 * at.kT));
  row.Nc = std::exp(at.logNc);
  row.Nv = std::exp(at.logNv);
  row.ionizedDonors = std::exp(at.LogIonizedDonors(EF));
  row.ionizedAcceptors = std::exp(at.LogIonizedAcceptors(EF));
  // No row leaves the solver that is not a neutral row of numbers.
  for (double value : {row.EF, row.n, row.p, row.Eg, row.ni, row.Ei, row.niBoltzmann, row.Nc,
                       row.Nv, row.ionizedDonors, row.ionizedAcceptors}) {
    if (!std::isfinite(value)) {
      throw EInvalidModel(Say(kRowNotFinite, {ShortestText(T)}));
    }
  }
  CheckNeutral(at, row);
  return row;
}

namespace {

// The sweep of RunGeneralModelSweep, or of RunDensitySweep with `bands`.
void SweepGeneralModel(const CarrierModel& model, const ModelRowSink& sink,
                       std::span<const BandEdgesAt> bands, RootFinder finder) {
  // Bands were formed from a model whose material and grid were checked then.
  if (bands.empty()) {
    ValidateModel(model);
  } else {
    ValidateDopants(model);
  }
  const std::vector<double> temperatures = GridTemperatures(model.grid);
  if (!bands.empty() && bands.size() != temperatures.size()) {
    throw std::invalid_argument("band edges for another grid");
  }
  double guess = 0.5 * BandGap(model.material, temperatures.front());
  for (std::size_t i = 0; i < temperatures.size(); ++i) {
    const ModelRow row = bands.empty() ? SolveGeneralModel(temperatures[i], model, guess, finder)
                                       : SolveDensities(temperatures[i], model, guess, bands[i]);
    guess = row.EF;  // the level moves little from one temperature to the next
    sink(row);
  }
}

}  // namespace

void RunGeneralModelSweep(const CarrierModel& model, const ModelRowSink& sink, RootFinder finder) {
  SweepGeneralModel(model, sink, {}, finder);
}

std::vector<BandEdgesAt> BandEdgesOf(const CarrierModel& model) {
  ValidateModel(model);
  std::vector<BandEdgesAt> bands;
  const PhysicalConstants& constants = ConstantsOf(model.constants);
  for (double T : GridTemperatures(model.grid)) bands.push_back(BandEdgesAtT(model, constants, T));
  return bands;
}

void RunDensitySweep(const CarrierModel& model, std::span<const BandEdgesAt> bands,
                     const ModelRowSink& sink) {
  if (bands.empty()) throw std::invalid_argument("no band edges");
  SweepGeneralModel(model, sink, bands, FindRisingRootByNewton);
}

double IonizedFraction(const CarrierModel& model, const ModelRow& row, SpeciesKind kind,
                       std::size_t index) {
  if (model.ionization == Ionization::Complete) return 1;
  const double kT = ConstantsOf(model.constants).boltzmann * row.T;
  const bool donor = kind == SpeciesKind::Donor;
  const DopantSpecies& s = donor ? model.donors.at(index) : model.acceptors.at(index);
  const double energy = kMilliToElectronVolt * EffectiveIonizationEnergy(model, donor, s);
  const double z = donor ? row.EF - (row.Eg - energy) : energy - row.EF;
  const double atLevel = std::exp(-Softplus(std::log(DegeneracyAt(s, kT)) + z / kT));
  if (model.ionization != Ionization::Altermatt) return atLevel;
  // The merged share is ionized whatever EF.
  const double b = AltermattLocalizedShare(model, donor, s);
  return (1 - b) + b * atLevel;
}

namespace {

// The further columns of a row of the fixed model, from its Fermi level: plain formulas, which
// also serve its negative concentrations.
ModelRow FixedModelRow(const SweepRow& row, const SweepInputs& inputs,
                       const fermi_level::StatesFactors& factors) {
  using namespace fermi_level;
  const double kT = kBoltzmann * row.T;
  const double powerOfT = std::pow(row.T, kPowerOfStates);
  const double ni = std::exp(
      0.5 * (std::log(factors.conduction * powerOfT) + std::log(factors.valence * powerOfT)) -
      kGap / (2 * kT));
  const double ionizedDonors = inputs.ND1 / (1 + std::exp((row.EF - inputs.ED) / kT));
  const double ionizedAcceptors = inputs.NA1 / (1 + std::exp((inputs.EA - row.EF) / kT));
  ModelRow full;
  full.T = row.T;
  full.EF = row.EF;
  full.n = row.n;
  full.p = row.p;
  full.Eg = kGap;
  full.ni = ni;
  full.Ei = 0.5 * kGap + 0.5 * kT * std::log(factors.valence / factors.conduction);
  full.niBoltzmann = ni;
  full.Nc = factors.conduction * powerOfT;
  full.Nv = factors.valence * powerOfT;
  full.ionizedDonors = ionizedDonors;
  full.ionizedAcceptors = ionizedAcceptors;
  return full;
}

// The grid the side-by-side sweep computes: 10 K to 1000 K in steps of 10 K. A logarithmic, 1/T
// or listed grid keeps the default from, to and step beside its own figures: only the kind tells.
bool IsStandardGrid(const TemperatureGrid& grid) {
  using namespace fermi_level;
  return grid.kind == GridKind::Linear && grid.from == kFirstTemperature &&
         grid.step == kTemperatureStep &&
         grid.to == kFirstTemperature + (kTemperatureCount - 1) * kTemperatureStep;
}

}  // namespace

void RunFixedModelSweep(const SweepInputs& inputs, const TemperatureGrid& grid,
                        const ModelRowSink& sink, const OverflowReport& report) {
  const fermi_level::StatesFactors factors = fermi_level::ComputeStatesFactors();
  if (IsStandardGrid(grid)) {
    RunTemperatureSweep(
        inputs, [&](const SweepRow& row) { sink(FixedModelRow(row, inputs, factors)); }, report);
    return;
  }
  for (double T : GridTemperatures(grid)) {
    sink(FixedModelRow(SolveFermiLevel(T, inputs, report), inputs, factors));
  }
}
