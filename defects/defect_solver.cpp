#include "defects/defect_solver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "base/exceptions.h"
#include "carrier/physical_constants.h"
#include "defects/defect_messages.h"
#include "number_texts/number_format.h"

namespace {

// Å^3 per cm^3: a count per cell is count * kCubicAngstromsPerCubicCentimetre / volume per cm^3.
constexpr double kCubicAngstromsPerCubicCentimetre = 1e24;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// A free state's concentration stops at e^600 cm^-3 (far beyond any crystal, where EF sits
// deep in a band at the edges of the search): sums of them stay finite, their signs kept.
constexpr double kLargestLog = 600;

// Bisection to the last bits of EF: the charge falls with EF, so its sign brackets the root.
constexpr int kMostHalvings = 200;

std::string Number(double value) { return ShortestText(value); }

// The density of states ready to integrate: normalised to the cell's electrons below mid-gap,
// with the last index of the holes' integral and the first of the electrons'.
struct PreparedStates {
  std::vector<double> energy, states;
  std::size_t holesEnd = 0, electronsBegin = 0;
};

double Trapezoid(const std::vector<double>& x, const std::vector<double>& y, std::size_t begin,
                 std::size_t end) {
  double sum = 0;
  for (std::size_t i = begin + 1; i < end; ++i) sum += 0.5 * (x[i] - x[i - 1]) * (y[i] + y[i - 1]);
  return sum;
}

std::size_t NearestIndex(const std::vector<double>& energy, double value) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < energy.size(); ++i) {
    if (std::abs(energy[i] - value) < std::abs(energy[best] - value)) best = i;
  }
  return best;
}

PreparedStates Prepare(const DefectSystem& system) {
  PreparedStates prepared{system.dos.energy, system.dos.states, 0, 0};
  const std::size_t valenceTop = NearestIndex(prepared.energy, 0);
  const std::size_t conductionBottom = NearestIndex(prepared.energy, system.gap);
  const std::size_t midGap = (valenceTop + conductionBottom) / 2;
  prepared.holesEnd = std::max(midGap, valenceTop + 1);
  prepared.electronsBegin = std::min(midGap, conductionBottom - 1) + 1;
  const double below = Trapezoid(prepared.energy, prepared.states, 0, prepared.holesEnd);
  for (double& states : prepared.states) states = states / below * system.electrons;
  return prepared;
}

// Holes and electrons per cell at EF.
std::pair<double, double> Carriers(const PreparedStates& dos, double EF, double kT) {
  std::vector<double> occupied(dos.energy.size());
  for (std::size_t i = 0; i < dos.holesEnd; ++i) {
    occupied[i] = dos.states[i] / (1 + std::exp((EF - dos.energy[i]) / kT));
  }
  const double holes = Trapezoid(dos.energy, occupied, 0, dos.holesEnd);
  for (std::size_t i = dos.electronsBegin; i < dos.energy.size(); ++i) {
    occupied[i] = dos.states[i] / (1 + std::exp((dos.energy[i] - EF) / kT));
  }
  const double electrons = Trapezoid(dos.energy, occupied, dos.electronsBegin, dos.energy.size());
  return {holes, electrons};
}

double KT(double temperature) { return ConstantsOf(ConstantSet::Codata).boltzmann * temperature; }

}  // namespace

std::string DefectSystemProblem(const DefectSystem& system) {
  for (const auto& [name, value] :
       {std::pair{"bandgap", system.gap}, std::pair{"volume", system.volume},
        std::pair{"nelect", system.electrons}}) {
    if (!std::isfinite(value) || !(value > 0))
      return Say(kDefectNotPositive, {name, Number(value)});
  }
  const DensityOfStates& dos = system.dos;
  if (dos.energy.size() < 3 || dos.energy.size() != dos.states.size() ||
      !std::is_sorted(dos.energy.begin(), dos.energy.end()) || !(dos.energy.front() < 0) ||
      !(dos.energy.back() > system.gap) ||
      std::adjacent_find(dos.energy.begin(), dos.energy.end()) != dos.energy.end()) {
    return Say(kDefectDosRange, {Number(system.gap)});
  }
  for (std::size_t i = 0; i < dos.states.size(); ++i) {
    if (!std::isfinite(dos.energy[i]) || !std::isfinite(dos.states[i]) || dos.states[i] < 0) {
      return Say(kDefectDosStates, {Number(dos.energy[i]), Number(dos.states[i])});
    }
  }
  for (const DefectSpecies& species : system.species) {
    if (!std::isfinite(species.sites) || !(species.sites > 0)) {
      return Say(kDefectNotPositive, {species.name + " nsites", Number(species.sites)});
    }
    if (species.states.empty()) return Say(kDefectNoStates, {species.name});
    double frozen = 0;
    for (const DefectChargeState& state : species.states) {
      const std::string charge = std::to_string(state.charge);
      if (state.fixedConcentration) {
        if (!std::isfinite(*state.fixedConcentration) || *state.fixedConcentration < 0) {
          return Say(kDefectStateField, {species.name, charge, "fixed_concentration",
                                         Number(*state.fixedConcentration)});
        }
        frozen += *state.fixedConcentration;
        continue;
      }
      if (!std::isfinite(state.energy)) {
        return Say(kDefectStateField, {species.name, charge, "energy", Number(state.energy)});
      }
      if (!std::isfinite(state.degeneracy) || !(state.degeneracy > 0)) {
        return Say(kDefectStateField,
                   {species.name, charge, "degeneracy", Number(state.degeneracy)});
      }
    }
    if (species.fixedConcentration) {
      if (!std::isfinite(*species.fixedConcentration) || *species.fixedConcentration < 0) {
        return Say(kDefectNotPositive,
                   {species.name + " fixed_concentration", Number(*species.fixedConcentration)});
      }
      if (frozen > *species.fixedConcentration)
        return Say(kDefectFrozenBeyondTotal, {species.name});
    }
  }
  return {};
}

std::vector<std::vector<double>> DefectStateConcentrations(const DefectSystem& system, double EF,
                                                           double temperature) {
  const double kT = KT(temperature);
  const double perCell = kCubicAngstromsPerCubicCentimetre / system.volume;  // cm^-3 per count
  std::vector<std::vector<double>> concentrations;
  for (const DefectSpecies& species : system.species) {
    // Each free state's ln concentration, then the concentrations: for a frozen total, the free
    // states' shares of what the frozen states leave, formed from the differences of their
    // logarithms so that no exponential overflows.
    std::vector<double> logs(species.states.size(), -kInfinity);
    double most = -kInfinity, frozen = 0;
    for (std::size_t k = 0; k < species.states.size(); ++k) {
      const DefectChargeState& state = species.states[k];
      if (state.fixedConcentration) {
        frozen += *state.fixedConcentration;
        continue;
      }
      logs[k] = std::log(perCell * species.sites * state.degeneracy) -
                (state.energy + state.charge * EF) / kT;
      most = std::max(most, logs[k]);
    }
    std::vector<double> states(species.states.size());
    double shares = 0;
    for (std::size_t k = 0; k < states.size(); ++k) {
      if (!species.states[k].fixedConcentration) shares += std::exp(logs[k] - most);
    }
    for (std::size_t k = 0; k < states.size(); ++k) {
      const DefectChargeState& state = species.states[k];
      if (state.fixedConcentration) {
        states[k] = *state.fixedConcentration;
      } else if (species.fixedConcentration) {
        states[k] = (*species.fixedConcentration - frozen) * std::exp(logs[k] - most) / shares;
      } else {
        states[k] = std::exp(std::min(logs[k], kLargestLog));
      }
    }
    concentrations.push_back(std::move(states));
  }
  return concentrations;
}

DefectSolution SolveDefectSystem(const DefectSystem& system, double temperature) {
  if (const std::string problem = DefectSystemProblem(system); !problem.empty()) {
    throw EInvalidModel(problem);
  }
  if (!std::isfinite(temperature) || !(temperature > 0)) {
    throw EInvalidModel(Say(kDefectNotPositive, {"temperature", Number(temperature)}));
  }
  const PreparedStates dos = Prepare(system);
  const double kT = KT(temperature);
  const double perCell = kCubicAngstromsPerCubicCentimetre / system.volume;
  // The net charge [cm^-3] at EF: holes and positive defects less electrons and negative ones.
  const auto charge = [&](double EF) {
    const auto [holes, electrons] = Carriers(dos, EF, kT);
    double net = (holes - electrons) * perCell;
    const std::vector<std::vector<double>> states =
        DefectStateConcentrations(system, EF, temperature);
    for (std::size_t s = 0; s < states.size(); ++s) {
      for (std::size_t k = 0; k < states[s].size(); ++k) {
        net += system.species[s].states[k].charge * states[s][k];
      }
    }
    return net;
  };
  double low = dos.energy.front(), high = dos.energy.back();
  const double atLow = charge(low), atHigh = charge(high);
  if (!(atLow >= 0 && atHigh <= 0)) {
    throw EInvalidModel(
        Say(kDefectNoNeutralLevel,
            {Number(low), Number(high), Say(atHigh > 0 ? kDefectPositive : kDefectNegative)}));
  }
  for (int i = 0; i < kMostHalvings; ++i) {
    const double middle = 0.5 * (low + high);
    if (middle <= low || middle >= high) break;
    (charge(middle) > 0 ? low : high) = middle;
  }
  DefectSolution solution;
  solution.T = temperature;
  solution.EF = 0.5 * (low + high);
  const auto [holes, electrons] = Carriers(dos, solution.EF, kT);
  solution.p = holes * perCell;
  solution.n = electrons * perCell;
  solution.stateConcentrations = DefectStateConcentrations(system, solution.EF, temperature);
  for (const std::vector<double>& states : solution.stateConcentrations) {
    double total = 0;
    for (double c : states) total += c;
    solution.speciesTotals.push_back(total);
  }
  return solution;
}

DefectSystem QuenchedFrom(const DefectSystem& system, double annealing) {
  const DefectSolution annealed = SolveDefectSystem(system, annealing);
  DefectSystem quenched = system;
  for (std::size_t s = 0; s < quenched.species.size(); ++s) {
    DefectSpecies& species = quenched.species[s];
    if (!species.fixedConcentration) species.fixedConcentration = annealed.speciesTotals[s];
  }
  return quenched;
}
