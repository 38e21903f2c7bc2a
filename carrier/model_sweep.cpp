#include "carrier/model_sweep.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "base/exceptions.h"
#include "carrier/fermi_dirac.h"
#include "carrier/root_finder.h"
#include "carrier/sweep_types.h"
#include "results/number_format.h"

namespace {

constexpr double kMinusInfinity = -std::numeric_limits<double>::infinity();
constexpr double kMilliToElectronVolt = 0.001;
// The first brackets, in units of kT either side of the guess; each doubles until it holds the
// root. The level moves a few kT from one temperature of a sweep to the next; the intrinsic level
// under Fermi-Dirac statistics lies within a kT of the Boltzmann one.
constexpr double kFirstHalfWidth = 4;
constexpr double kIntrinsicHalfWidth = 0.5;

// ln(1 + e^z) without overflow or loss.
double Softplus(double z) { return z > 0 ? z + std::log1p(std::exp(-z)) : std::log1p(std::exp(z)); }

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

struct LogSpecies {
  double logConcentration;
  double logDegeneracy;
  double level;  // eV above the valence-band edge
};

// Everything about one temperature that does not depend on EF.
struct Temperature {
  Temperature(double T_, const CarrierModel& model) : T(T_), statistics(model.statistics) {
    using namespace fermi_level;
    kT = kBoltzmann * T;
    Eg = BandGap(*model.material, T);
    const double powerOfT = std::pow(T, kPowerOfStates);
    logNc = std::log(kStatesPrefactor * std::pow(model.material->me, kPowerOfStates) * powerOfT);
    logNv = std::log(kStatesPrefactor * std::pow(model.material->mh, kPowerOfStates) * powerOfT);
    for (const DopantSpecies& s : model.donors) {
      donors.push_back({std::log(s.concentration), std::log(s.degeneracy),
                        Eg - kMilliToElectronVolt * s.ionizationEnergy});
    }
    for (const DopantSpecies& s : model.acceptors) {
      acceptors.push_back({std::log(s.concentration), std::log(s.degeneracy),
                           kMilliToElectronVolt * s.ionizationEnergy});
    }
  }

  double LogOccupancy(double eta) const {
    return statistics == Statistics::Boltzmann ? eta : LogFermiDiracHalf(eta);
  }
  double LogElectrons(double EF) const { return logNc + LogOccupancy((EF - Eg) / kT); }
  double LogHoles(double EF) const { return logNv + LogOccupancy(-EF / kT); }

  // ln of the ionized donors, N / (1 + g e^((EF - E) / kT)), summed over the species.
  double LogIonizedDonors(double EF) const {
    LogSum sum;
    for (const LogSpecies& s : donors) {
      sum.Add(s.logConcentration - Softplus(s.logDegeneracy + (EF - s.level) / kT));
    }
    return sum.Value();
  }
  // ln of the ionized acceptors, N / (1 + g e^((E - EF) / kT)), summed over the species.
  double LogIonizedAcceptors(double EF) const {
    LogSum sum;
    for (const LogSpecies& s : acceptors) {
      sum.Add(s.logConcentration - Softplus(s.logDegeneracy + (s.level - EF) / kT));
    }
    return sum.Value();
  }

  // ln(Q- / Q+): rises monotonically with EF, from -infinity in the valence band to +infinity in
  // the conduction band.
  double Imbalance(double EF) const {
    LogSum negative, positive;
    negative.Add(LogElectrons(EF));
    negative.Add(LogIonizedAcceptors(EF));
    positive.Add(LogHoles(EF));
    positive.Add(LogIonizedDonors(EF));
    return negative.Value() - positive.Value();
  }
  // ln(n / p) of the material without dopants.
  double IntrinsicImbalance(double EF) const { return LogElectrons(EF) - LogHoles(EF); }

  double T;
  Statistics statistics;
  double kT, Eg, logNc, logNv;
  std::vector<LogSpecies> donors, acceptors;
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
               const char* what, RootFinder finder) {
  const RootResult result =
      FindRisingRoot(function, guess, halfWidth, kMostRootIterations,
                     std::min(kRootAbsoluteTolerance, kToleranceInKT * kT), finder);
  if (!result.converged) {
    throw EInvalidModel(std::string(what) + "が " + ShortestText(T) + " K で求まりません (" +
                        (result.bracketed ? "反復が収束しません" : "根を挟む区間が見つかりません") +
                        ")");
  }
  return result.root;
}

double IntrinsicDensity(const Temperature& at, RootFinder finder) {
  if (at.statistics == Statistics::Boltzmann) {
    return std::exp(0.5 * (at.logNc + at.logNv) - at.Eg / (2 * at.kT));
  }
  const double boltzmannLevel = 0.5 * at.Eg + 0.5 * at.kT * (at.logNv - at.logNc);
  const auto imbalance = [&at](double EF) { return at.IntrinsicImbalance(EF); };
  return std::exp(
      at.LogElectrons(SolveAt(at.T, at.kT, imbalance, boltzmannLevel, kIntrinsicHalfWidth * at.kT,
                              "真性キャリア密度", finder)));
}

}  // namespace

ModelRow SolveGeneralModel(double T, const CarrierModel& model, double guess, RootFinder finder) {
  const Temperature at(T, model);
  const auto imbalance = [&at](double EF) { return at.Imbalance(EF); };
  const double EF =
      SolveAt(T, at.kT, imbalance, guess, kFirstHalfWidth * at.kT, "フェルミ準位", finder);
  const ModelRow row{T,
                     EF,
                     std::exp(at.LogElectrons(EF)),
                     std::exp(at.LogHoles(EF)),
                     at.Eg,
                     IntrinsicDensity(at, finder),
                     std::exp(at.LogIonizedDonors(EF)),
                     std::exp(at.LogIonizedAcceptors(EF))};
  // No row leaves the solver that is not a neutral row of numbers.
  for (double value :
       {row.EF, row.n, row.p, row.Eg, row.ni, row.ionizedDonors, row.ionizedAcceptors}) {
    if (!std::isfinite(value)) {
      throw EInvalidModel("温度 " + ShortestText(T) + " K の結果が有限の値になりません");
    }
  }
  if (const double balance = at.Imbalance(EF); !(std::abs(balance) <= kMostImbalance)) {
    throw EInvalidModel("温度 " + ShortestText(T) +
                        " K で電荷の中性が保てません (ln(Q-/Q+) = " + ShortestText(balance) + ")");
  }
  return row;
}

double IonizedFraction(const CarrierModel& model, const ModelRow& row, SpeciesKind kind,
                       std::size_t index) {
  const double kT = fermi_level::kBoltzmann * row.T;
  if (kind == SpeciesKind::Donor) {
    const DopantSpecies& s = model.donors.at(index);
    const double level = row.Eg - kMilliToElectronVolt * s.ionizationEnergy;
    return std::exp(-Softplus(std::log(s.degeneracy) + (row.EF - level) / kT));
  }
  const DopantSpecies& s = model.acceptors.at(index);
  const double level = kMilliToElectronVolt * s.ionizationEnergy;
  return std::exp(-Softplus(std::log(s.degeneracy) + (level - row.EF) / kT));
}

void RunGeneralModelSweep(const CarrierModel& model, const ModelRowSink& sink, RootFinder finder) {
  ValidateModel(model);
  double guess = 0.5 * BandGap(*model.material, model.grid.from);
  for (double T : GridTemperatures(model.grid)) {
    const ModelRow row = SolveGeneralModel(T, model, guess, finder);
    guess = row.EF;  // the level moves little from one temperature to the next
    sink(row);
  }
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
  return {row.T, row.EF, row.n, row.p, kGap, ni, ionizedDonors, ionizedAcceptors};
}

// The grid the side-by-side sweep computes: 10 K to 1000 K in steps of 10 K.
bool IsStandardGrid(const TemperatureGrid& grid) {
  using namespace fermi_level;
  return grid.from == kFirstTemperature && grid.step == kTemperatureStep &&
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
