#include "defects/defect_solver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "base/exceptions.h"
#include "carrier/physical_constants.h"
#include "carrier/root_finder.h"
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
// with the end of the holes' integral and the beginning of the electrons' (the energies are the
// system's own).
struct PreparedStates {
  const std::vector<double>& energy;
  const std::vector<double>& states;  // as the file gives them, times `scale`
  double scale = 1;
  std::size_t holesEnd = 0, electronsBegin = 0;
};

double Trapezoid(const std::vector<double>& x, const std::vector<double>& y, std::size_t begin,
                 std::size_t end) {
  double sum = 0;
  for (std::size_t i = begin + 1; i < end; ++i) sum += 0.5 * (x[i] - x[i - 1]) * (y[i] + y[i - 1]);
  return sum;
}

// The point nearest `value` (the lower of two as near), in ascending energies.
std::size_t NearestIndex(const std::vector<double>& energy, double value) {
  const auto above = std::lower_bound(energy.begin(), energy.end(), value);
  if (above == energy.begin()) return 0;
  if (above == energy.end()) return energy.size() - 1;
  const auto below = above - 1;
  return static_cast<std::size_t>(
      (std::abs(*above - value) < std::abs(*below - value) ? above : below) - energy.begin());
}

PreparedStates Prepare(const DefectSystem& system) {
  PreparedStates prepared{system.dos.energy, system.dos.states, 1, 0, 0};
  const std::size_t valenceTop = NearestIndex(prepared.energy, 0);
  const std::size_t conductionBottom = NearestIndex(prepared.energy, system.gap);
  const std::size_t midGap = (valenceTop + conductionBottom) / 2;
  prepared.holesEnd = std::max(midGap, valenceTop + 1);
  prepared.electronsBegin = std::min(midGap, conductionBottom - 1) + 1;
  const double below = Trapezoid(prepared.energy, prepared.states, 0, prepared.holesEnd);
  prepared.scale = system.electrons / below;
  return prepared;
}

// Beyond this many kT from EF the Fermi function is its Boltzmann tail, or 1, to the last bit:
// 1 / (1 + e^x) = e^-x (1 - e^-x + ...) with e^-40 below half an ulp.
constexpr double kTailKT = 40;
// Steps of the energy grid nearer each other than this many kT share their exponential.
constexpr double kSameStep = 1e-9;

// The carriers of a density of states at one temperature, for any EF: the states' sums in the
// Boltzmann tails and where the occupation is 1 are made once, so that each EF costs the
// exponentials of the points within kTailKT kT of it only.
class CarrierIntegrals {
 public:
  CarrierIntegrals(const PreparedStates& dos, double kT)
      : energy_(dos.energy), kT_(kT), holesEnd_(dos.holesEnd), electronsBegin_(dos.electronsBegin) {
    const std::size_t n = energy_.size(), holes = holesEnd_, electrons = n - electronsBegin_;
    const double* E = energy_.data();
    const double* states = dos.states.data();
    // Each point's share of the trapezoid over the holes' range [0, holesEnd) and over the
    // electrons' [electronsBegin, n), times its states; each kept over its own range only (the
    // electrons' indexed from electronsBegin).
    hole_.assign(holes, 0);
    for (std::size_t i = 1; i < holes; ++i) {
      const double half = 0.5 * (E[i] - E[i - 1]);
      hole_[i - 1] += half;
      hole_[i] += half;
    }
    electron_.assign(electrons, 0);
    for (std::size_t i = 1; i < electrons; ++i) {
      const double half = 0.5 * (E[electronsBegin_ + i] - E[electronsBegin_ + i - 1]);
      electron_[i - 1] += half;
      electron_[i] += half;
    }
    const double scale = dos.scale;
    for (std::size_t i = 0; i < holes; ++i) hole_[i] *= states[i] * scale;
    for (std::size_t i = 0; i < electrons; ++i) {
      electron_[i] *= states[electronsBegin_ + i] * scale;
    }
    // Prefix sums of the holes' weights, plain and in the tail form sum u_i e^((E_i - E_k)/kT)
    // (k the last point taken), and suffix sums of the electrons' in the form
    // sum u_i e^((E_k - E_i)/kT) (k the first point taken).
    // decay[i] = e^-(E_i - E_(i-1))/kT serves both.
    // A grid's steps differ from each other in their last bits only, and
    // e^-(d + δ)/kT = e^-d/kT (1 - δ/kT) to the last bit while |δ| < kSameStep kT (the next term,
    // (δ/kT)^2 / 2, is below 1e-18): an exponential is taken only for a step d further than that
    // from the last step whose exponential was taken.
    std::vector<double> decay(n, 0);
    double step = kInfinity, stepDecay = 0;
    for (std::size_t i = 1; i < n; ++i) {
      if (i < holesEnd_ || i > electronsBegin_) {
        const double d = E[i] - E[i - 1], delta = d - step;
        if (std::abs(delta) < kSameStep * kT_) {
          decay[i] = stepDecay * (1 - delta / kT_);
        } else {
          step = d;
          stepDecay = std::exp(-d / kT_);
          decay[i] = stepDecay;
        }
      }
    }
    holeSum_.resize(holes + 1);
    holeTail_.resize(holes + 1);
    double sum = 0, tail = 0;
    for (std::size_t i = 0; i < holes; ++i) {
      sum += hole_[i];
      tail = tail * decay[i] + hole_[i];
      holeSum_[i + 1] = sum;
      holeTail_[i + 1] = tail;
    }
    // The electrons' sums hold a last 0 for the end of the grid.
    electronSum_.assign(electrons + 1, 0);
    electronTail_.assign(electrons + 1, 0);
    sum = 0;
    tail = 0;
    for (std::size_t i = electrons; i-- > 0;) {
      sum += electron_[i];
      tail = tail * (i + 1 == electrons ? 0 : decay[electronsBegin_ + i + 1]) + electron_[i];
      electronSum_[i] = sum;
      electronTail_[i] = tail;
    }
  }

  // Holes and electrons per cell at EF.
  std::pair<double, double> At(double EF) const {
    const std::size_t n = energy_.size();
    const std::size_t low = Index(EF - kTailKT * kT_), high = Index(EF + kTailKT * kT_);
    // Holes: below `low` the tail e^((E - EF)/kT), from `high` on occupied wholly, between both
    // their Fermi function.
    const std::size_t tailEnd = std::min(low, holesEnd_);
    double holes =
        tailEnd == 0 ? 0 : holeTail_[tailEnd] * std::exp((energy_[tailEnd - 1] - EF) / kT_);
    for (std::size_t i = tailEnd; i < std::min(high, holesEnd_); ++i) {
      if (hole_[i] != 0) holes += hole_[i] / (1 + std::exp((EF - energy_[i]) / kT_));
    }
    if (high < holesEnd_) holes += holeSum_[holesEnd_] - holeSum_[high];
    // Electrons: from `high` on the tail e^((EF - E)/kT), below `low` occupied wholly.
    const std::size_t tailBegin = std::max(high, electronsBegin_);
    double electrons = tailBegin >= n ? 0
                                      : electronTail_[tailBegin - electronsBegin_] *
                                            std::exp((EF - energy_[tailBegin]) / kT_);
    for (std::size_t i = std::max(low, electronsBegin_); i < tailBegin; ++i) {
      const double weight = electron_[i - electronsBegin_];
      if (weight != 0) electrons += weight / (1 + std::exp((energy_[i] - EF) / kT_));
    }
    if (low > electronsBegin_) electrons += electronSum_[0] - electronSum_[low - electronsBegin_];
    return {holes, electrons};
  }

 private:
  // The first point at or above `energy`.
  std::size_t Index(double energy) const {
    return static_cast<std::size_t>(std::lower_bound(energy_.begin(), energy_.end(), energy) -
                                    energy_.begin());
  }

  const std::vector<double>& energy_;
  double kT_;
  std::size_t holesEnd_, electronsBegin_;
  // The holes' from point 0, the electrons' from point electronsBegin_.
  std::vector<double> hole_, electron_, holeSum_, holeTail_, electronSum_, electronTail_;
};

// A charge state's formation energy [eV] at EF.
double FormationEnergy(const DefectChargeState& state, double EF) {
  return state.energy + state.charge * EF;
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
      !(dos.energy.front() < 0) || !(dos.energy.back() > system.gap) ||
      std::adjacent_find(dos.energy.begin(), dos.energy.end(), [](double below, double above) {
        return above <= below;
      }) != dos.energy.end()) {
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
      const auto wrong = [&](const char* field, double value) {
        return Say(kDefectStateField,
                   {species.name, std::to_string(state.charge), field, Number(value)});
      };
      if (state.fixedConcentration) {
        if (!std::isfinite(*state.fixedConcentration) || *state.fixedConcentration < 0) {
          return wrong("fixed_concentration", *state.fixedConcentration);
        }
        frozen += *state.fixedConcentration;
        continue;
      }
      if (!std::isfinite(state.energy)) return wrong("energy", state.energy);
      if (!std::isfinite(state.degeneracy) || !(state.degeneracy > 0)) {
        return wrong("degeneracy", state.degeneracy);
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

namespace {

// Hands `visit` each state's concentration [cm^-3], species by species (frozen ones as given, the
// free ones of a frozen species scaled to its total).
template <class Visit>
void VisitStateConcentrations(const DefectSystem& system, double EF, double temperature,
                              Visit&& visit) {
  const double kT = KT(temperature);
  const double perCell = kCubicAngstromsPerCubicCentimetre / system.volume;  // cm^-3 per count
  for (std::size_t s = 0; s < system.species.size(); ++s) {
    const DefectSpecies& species = system.species[s];
    // Each free state's ln concentration; for a frozen total, the free states' shares of what
    // the frozen states leave are formed from the differences of their logarithms, so that no
    // exponential overflows.
    const auto logOf = [&](const DefectChargeState& state) {
      return std::log(perCell * species.sites * state.degeneracy) - FormationEnergy(state, EF) / kT;
    };
    double most = -kInfinity, frozen = 0, shares = 0;
    if (species.fixedConcentration) {
      for (const DefectChargeState& state : species.states) {
        if (state.fixedConcentration) {
          frozen += *state.fixedConcentration;
        } else {
          most = std::max(most, logOf(state));
        }
      }
      for (const DefectChargeState& state : species.states) {
        if (!state.fixedConcentration) shares += std::exp(logOf(state) - most);
      }
    }
    for (std::size_t k = 0; k < species.states.size(); ++k) {
      const DefectChargeState& state = species.states[k];
      double c = 0;
      if (state.fixedConcentration) {
        c = *state.fixedConcentration;
      } else if (species.fixedConcentration) {
        c = (*species.fixedConcentration - frozen) * std::exp(logOf(state) - most) / shares;
      } else {
        c = std::exp(std::min(logOf(state), kLargestLog));
      }
      visit(s, k, c);
    }
  }
}

}  // namespace

std::vector<std::vector<double>> DefectStateConcentrations(const DefectSystem& system, double EF,
                                                           double temperature) {
  std::vector<std::vector<double>> concentrations(system.species.size());
  VisitStateConcentrations(system, EF, temperature, [&](std::size_t s, std::size_t, double c) {
    concentrations[s].push_back(c);
  });
  return concentrations;
}

namespace {

// What the root finder asks: the net charge [cm^-3] at EF, negated, which rises with EF.
struct ChargeContext {
  const DefectSystem* system;
  const CarrierIntegrals* carriers;
  double temperature, perCell;
};

double NetCharge(const ChargeContext& context, double EF) {
  const auto [holes, electrons] = context.carriers->At(EF);
  double net = (holes - electrons) * context.perCell;
  VisitStateConcentrations(*context.system, EF, context.temperature,
                           [&](std::size_t s, std::size_t k, double c) {
                             net += context.system->species[s].states[k].charge * c;
                           });
  return net;
}

double NegatedCharge(double EF, void* context) {
  return -NetCharge(*static_cast<const ChargeContext*>(context), EF);
}

// The system solved with its carriers made (they hang on its DOS and the temperature alone).
DefectSolution SolveWithCarriers(const DefectSystem& system, const PreparedStates& dos,
                                 const CarrierIntegrals& carriers, double temperature) {
  const ChargeContext context{&system, &carriers, temperature,
                              kCubicAngstromsPerCubicCentimetre / system.volume};
  const double low = dos.energy.front(), high = dos.energy.back();
  const double atLow = NetCharge(context, low), atHigh = NetCharge(context, high);
  if (!(atLow >= 0 && atHigh <= 0)) {
    throw EInvalidModel(
        Say(kDefectNoNeutralLevel,
            {Number(low), Number(high), Say(atHigh > 0 ? kDefectPositive : kDefectNegative)}));
  }
  DefectSolution solution;
  solution.T = temperature;
  if (atLow == 0 || atHigh == 0) {
    solution.EF = atLow == 0 ? low : high;
  } else {
    gsl_function function{NegatedCharge, const_cast<ChargeContext*>(&context)};
    const RootResult root =
        FindRisingRoot(function, 0.5 * (low + high), 0.5 * (high - low), kMostHalvings, 1e-14);
    if (!root.converged) {
      throw EInvalidModel(
          Say(kDefectNoNeutralLevel, {Number(low), Number(high), Say(kDefectPositive)}));
    }
    solution.EF = root.root;
  }
  const auto [holes, electrons] = carriers.At(solution.EF);
  solution.p = holes * context.perCell;
  solution.n = electrons * context.perCell;
  solution.stateConcentrations = DefectStateConcentrations(system, solution.EF, temperature);
  for (const std::vector<double>& states : solution.stateConcentrations) {
    double total = 0;
    for (double c : states) total += c;
    solution.speciesTotals.push_back(total);
  }
  return solution;
}

// The problem of the system or of the temperature, thrown.
void CheckSolvable(const DefectSystem& system, double temperature) {
  if (const std::string problem = DefectSystemProblem(system); !problem.empty()) {
    throw EInvalidModel(problem);
  }
  if (!std::isfinite(temperature) || !(temperature > 0)) {
    throw EInvalidModel(Say(kDefectNotPositive, {"temperature", Number(temperature)}));
  }
}

}  // namespace

DefectSolution SolveDefectSystem(const DefectSystem& system, double temperature) {
  CheckSolvable(system, temperature);
  const PreparedStates dos = Prepare(system);
  return SolveWithCarriers(system, dos, CarrierIntegrals(dos, KT(temperature)), temperature);
}

FormationDiagram FormationDiagramOf(const DefectSystem& system, double T) {
  const DefectSolution solved = SolveDefectSystem(system, T);
  FormationDiagram diagram;
  const double margin = 0.05 * system.gap;
  diagram.low = std::min(0.0, solved.EF - margin);
  diagram.high = std::max(system.gap, solved.EF + margin);
  diagram.fermiLevel = solved.EF;
  diagram.temperature = T;
  for (const DefectSpecies& species : system.species) {
    FormationLine line = LowestFormationEnergy(species, diagram.low, diagram.high);
    if (!line.EF.empty()) diagram.lines.emplace_back(species.name, std::move(line));
  }
  return diagram;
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

std::vector<TransitionLevel> TransitionLevels(const DefectSpecies& species, double low,
                                              double high) {
  std::vector<const DefectChargeState*> free;
  for (const DefectChargeState& state : species.states) {
    if (!state.fixedConcentration) free.push_back(&state);
  }
  std::vector<TransitionLevel> levels;
  if (free.size() < 2) return levels;
  // The lowest at `low`, then each crossing to a state of lower charge, the nearest first.
  const DefectChargeState* current = free[0];
  for (const DefectChargeState* state : free) {
    if (FormationEnergy(*state, low) < FormationEnergy(*current, low)) current = state;
  }
  for (std::size_t guard = 0; guard < free.size(); ++guard) {
    const DefectChargeState* next = nullptr;
    double nearest = high;
    for (const DefectChargeState* state : free) {
      if (state->charge >= current->charge) continue;
      const double crossing =
          (state->energy - current->energy) / static_cast<double>(current->charge - state->charge);
      if (crossing >= low && crossing < nearest) {
        nearest = crossing;
        next = state;
      }
    }
    if (next == nullptr) break;
    levels.push_back({current->charge, next->charge, nearest});
    low = nearest;
    current = next;
  }
  return levels;
}

FormationLine LowestFormationEnergy(const DefectSpecies& species, double low, double high) {
  FormationLine line;
  const auto lowest = [&species](double EF) {
    double energy = kInfinity;
    for (const DefectChargeState& state : species.states) {
      if (!state.fixedConcentration) energy = std::min(energy, FormationEnergy(state, EF));
    }
    return energy;
  };
  if (!std::isfinite(lowest(low))) return line;
  std::vector<double> corners{low};
  for (const TransitionLevel& level : TransitionLevels(species, low, high)) {
    corners.push_back(level.EF);
  }
  corners.push_back(high);
  for (double EF : corners) {
    line.EF.push_back(EF);
    line.energy.push_back(lowest(EF));
  }
  return line;
}

std::vector<DefectSolution> ScanDefectSpecies(const DefectSystem& system, std::size_t species,
                                              const std::vector<double>& totals,
                                              double temperature) {
  DefectSystem scanned = system;
  CheckSolvable(scanned, temperature);
  // The carriers are the same for every total: made once.
  const PreparedStates dos = Prepare(scanned);
  const CarrierIntegrals carriers(dos, KT(temperature));
  std::vector<DefectSolution> rows;
  for (double total : totals) {
    scanned.species.at(species).fixedConcentration = total;
    CheckSolvable(scanned, temperature);
    rows.push_back(SolveWithCarriers(scanned, dos, carriers, temperature));
  }
  return rows;
}
