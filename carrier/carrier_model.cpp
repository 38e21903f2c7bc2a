/*
 * Turns a semiconductor carrier model into checked numbers: the temperatures of its sweep, its
 * gap, and the effective energy and degeneracy of its dopant species. The problem functions return
 * the first fault found as a value, so that a caller can ask about one part alone; ValidateModel
 * and ValidateDopants turn such a fault into EInvalidModel. GridTemperatures throws by itself, and
 * both validation and the material's check over a grid go through it. The formulas at the end test
 * none of their input, so a model should pass ValidateModel before they are used.
 */
#include "carrier/carrier_model.h"

#include <algorithm>
#include <cmath>

#include "base/exceptions.h"
#include "carrier/carrier_messages.h"

namespace {

[[noreturn]] void Invalid(const std::string& what) { throw EInvalidModel(what); }

// Throws at the first bad species. Numbers in the message start at 1, so index 1 is reported as
// species 2 of its kind.
void CheckSpecies(const std::vector<DopantSpecies>& species, const MessageKind& kind) {
  for (std::size_t i = 0; i < species.size(); ++i) {
    if (const auto problem =
            DopantSpeciesProblem(species[i], Say(kind) + " " + std::to_string(i + 1))) {
      Invalid(problem->message);
    }
  }
}

}  // namespace

std::string_view StatisticsName(Statistics statistics) {
  return statistics == Statistics::Boltzmann ? "boltzmann" : "fermi-dirac";
}

std::optional<Statistics> FindStatistics(std::string_view name) {
  if (name == "boltzmann") return Statistics::Boltzmann;
  if (name == "fermi-dirac") return Statistics::FermiDirac;
  return std::nullopt;
}

// The text of the range message carries the two bounds as written words, so a change of either
// constant stops the build here until the message is brought into line.
static_assert(kLowestTemperature == 0.0001 && kHighestTemperature == 100000,
              "the message below names the bounds");

namespace {

// The count arrives as a double so that a huge or infinite one can be judged before it is
// converted to an integer. The negated comparison also refuses NaN, which a plain > would let
// through.
void CheckCount(double count) {
  if (!(count <= static_cast<double>(kMostTemperatures))) {
    Invalid(Say(kTooManyTemperatures, {ShortestText(count), std::to_string(kMostTemperatures)}));
  }
}

// With strictlyRising false, equal ends pass and stand for a single temperature. The spaced grids
// ask for true. Both ends are known to be finite before they are compared.
void CheckEnds(const TemperatureGrid& grid, bool strictlyRising) {
  if (!std::isfinite(grid.from) || !(grid.from > 0)) {
    Invalid(Say(kBadFirstTemperature, {ShortestText(grid.from)}));
  }
  if (!std::isfinite(grid.to)) Invalid(Say(kLastTemperature, {ShortestText(grid.to)}));
  if (grid.from > grid.to || (strictlyRising && grid.from == grid.to)) {
    Invalid(Say(strictlyRising ? kGridNotRising : kGridFalling,
                {ShortestText(grid.from), ShortestText(grid.to)}));
  }
}

std::vector<double> LinearTemperatures(const TemperatureGrid& grid) {
  CheckEnds(grid, false);
  if (!std::isfinite(grid.step) || !(grid.step > 0)) {
    Invalid(Say(kBadTemperatureStep, {ShortestText(grid.step)}));
  }
  // The factor 1 + 1e-12 makes up for rounding in the quotient. From 0.1 to 0.3 by 0.1 the
  // division gives slightly less than 2, which floor alone would cut to 1 and so lose the last
  // point; with the factor the result is 2 steps, hence 3 temperatures.
  const double steps = std::floor((grid.to - grid.from) / grid.step * (1 + 1e-12));
  // This must come before the casts and the reserve below: a minute step can make the quotient
  // enormous or infinite, and converting such a double to size_t is undefined.
  CheckCount(steps + 1);
  std::vector<double> temperatures;
  temperatures.reserve(static_cast<std::size_t>(steps) + 1);
  for (std::size_t i = 0; i <= static_cast<std::size_t>(steps); ++i) {
    // Each point is computed from its index, not by adding the step repeatedly, so rounding errors
    // don't build up along the grid.
    temperatures.push_back(grid.from + static_cast<double>(i) * grid.step);
  }
  return temperatures;
}

// `count` points from `first` to `last` of some coordinate, equally spaced, turned into
// temperatures; the ends are the grid's own, not a rounding of them.
template <class ToTemperature>
std::vector<double> SpacedTemperatures(const TemperatureGrid& grid, double first, double last,
                                       const ToTemperature& toTemperature) {
  // The callers compute first and last from the raw ends before this check runs, so they may be
  // NaN or infinite here; they aren't used until the ends have passed.
  CheckEnds(grid, true);
  if (grid.count < 2) Invalid(Say(kTooFewTemperatures, {std::to_string(grid.count)}));
  CheckCount(static_cast<double>(grid.count));
  std::vector<double> temperatures(grid.count);
  // The count is at least 2 by now, so the divisor is at least 1. Three inverse points from 100 K
  // to 500 K run through 1000 / T = 10, 6, 2, which gives 100, about 166.7 and 500 K.
  const double intervals = static_cast<double>(grid.count - 1);
  for (std::size_t i = 0; i < grid.count; ++i) {
    const double fraction = static_cast<double>(i) / intervals;
    temperatures[i] = toTemperature(first + (last - first) * fraction);
  }
  // A round trip such as exp(log(T)) can land just beside T. Without these two lines an end lying
  // exactly on a permitted bound could fall outside it in the range check of GridTemperatures.
  temperatures.front() = grid.from;
  temperatures.back() = grid.to;
  return temperatures;
}

// The list is returned as given: neither sorted nor stripped of duplicates, so callers can't count
// on rising temperatures.
std::vector<double> ListedTemperatures(const TemperatureGrid& grid) {
  if (grid.list.empty()) Invalid(Say(kEmptyTemperatureList));
  CheckCount(static_cast<double>(grid.list.size()));
  for (double T : grid.list) {
    if (!std::isfinite(T) || !(T > 0)) {
      Invalid(Say(kTemperatureNotPositive, {ShortestText(T)}));
    }
  }
  return grid.list;
}

}  // namespace

// The kind stays at its default, Linear. The three builders only store their arguments; bad values
// come to light in GridTemperatures.
TemperatureGrid LinearGrid(double from, double to, double step) {
  TemperatureGrid grid;
  grid.from = from;
  grid.to = to;
  grid.step = step;
  return grid;
}

// Meant for Logarithmic and Inverse, the kinds that read count. The step keeps its default and
// plays no part in them.
TemperatureGrid SpacedGrid(GridKind kind, double from, double to, std::size_t count) {
  TemperatureGrid grid;
  grid.kind = kind;
  grid.from = from;
  grid.to = to;
  grid.count = count;
  return grid;
}

TemperatureGrid ListGrid(std::vector<double> temperatures) {
  TemperatureGrid grid;
  grid.kind = GridKind::List;
  grid.list = std::move(temperatures);
  return grid;
}

std::vector<double> GridTemperatures(const TemperatureGrid& grid) {
  std::vector<double> temperatures;
  switch (grid.kind) {
    case GridKind::Linear:
      temperatures = LinearTemperatures(grid);
      break;
    case GridKind::Logarithmic:
      temperatures = SpacedTemperatures(grid, std::log(grid.from), std::log(grid.to),
                                        [](double x) { return std::exp(x); });
      break;
    case GridKind::Inverse:
      temperatures = SpacedTemperatures(grid, 1000 / grid.from, 1000 / grid.to,
                                        [](double x) { return 1000 / x; });
      break;
    case GridKind::List:
      temperatures = ListedTemperatures(grid);
      break;
  }
  // The range is tested on the finished temperatures, so one rule covers all four kinds. The
  // bounds themselves are allowed.
  for (double T : temperatures) {
    if (T < kLowestTemperature || T > kHighestTemperature) {
      Invalid(Say(kTemperatureOutOfRange, {ShortestText(T)}));
    }
  }
  return temperatures;
}

ConstantSet DefaultConstantsOf(const Material& material) {
  return IsDefaultMaterial(material) ? ConstantSet::Fixed : ConstantSet::Codata;
}

double DefaultStatesPrefactor(const Material& material) {
  return ConstantsOf(DefaultConstantsOf(material)).statesPrefactor;
}

std::string_view IonizationName(Ionization ionization) {
  if (ionization == Ionization::Altermatt) return "altermatt";
  return ionization == Ionization::Incomplete ? "incomplete" : "complete";
}

std::optional<Ionization> FindIonization(std::string_view name) {
  if (name == "incomplete") return Ionization::Incomplete;
  if (name == "complete") return Ionization::Complete;
  if (name == "altermatt") return Ionization::Altermatt;
  return std::nullopt;
}

// The list sizes are tested before element 0 is read, and that order must stay. Energies,
// concentrations, grid and mobility may differ freely without making the model a general one. The
// excited energy isn't compared because it has no effect while its degeneracy is 0.
bool IsFixedModel(const CarrierModel& model) {
  return IsDefaultMaterial(model.material) && model.constants == ConstantSet::Fixed &&
         model.ionization == Ionization::Incomplete && model.statistics == Statistics::Boltzmann &&
         model.donors.size() == 1 && model.acceptors.size() == 1 &&
         model.donors[0].degeneracy == 1 && model.acceptors[0].degeneracy == 1 &&
         model.donors[0].excitedDegeneracy == 0 && model.acceptors[0].excitedDegeneracy == 0 &&
         model.donorScreening == 0 && model.acceptorScreening == 0 &&
         model.gapNarrowing == GapNarrowing::None;
}

// Checks only the figures that the material's chosen forms call for, so an unused one may hold any
// value. The first fault ends the search.
std::optional<MaterialProblem> MaterialFiguresProblem(const Material& material) {
  const std::string& name = material.name;
  if (!std::isfinite(material.Eg0) || !(material.Eg0 > 0)) {
    return MaterialProblem{"Eg0", Say(kMaterialEg0, {name, ShortestText(material.Eg0)})};
  }
  if (!std::isfinite(material.alpha) || !std::isfinite(material.beta)) {
    // One message shows both coefficients, but the figure named is alpha whenever alpha is not
    // finite, even if beta is bad too.
    return MaterialProblem{
        std::isfinite(material.alpha) ? "beta" : "alpha",
        Say(kMaterialVarshni, {name, ShortestText(material.alpha), ShortestText(material.beta)})};
  }
  const auto notPositive = [&name](double value,
                                   const char* figure) -> std::optional<MaterialProblem> {
    if (std::isfinite(value) && value > 0) return std::nullopt;
    return MaterialProblem{figure, Say(kMaterialFigure, {name, figure, ShortestText(value)})};
  };
  // Zero is a permitted value here, unlike for the figures that go through notPositive.
  if (!std::isfinite(material.nonparabolicity) || material.nonparabolicity < 0) {
    return MaterialProblem{
        "nonparabolicity",
        Say(kMaterialFigure, {name, "nonparabolicity", ShortestText(material.nonparabolicity)})};
  }
  if (material.gapForm != GapForm::Varshni) {
    if (auto problem = notPositive(material.Theta, "Theta")) return problem;
  }
  if (material.gapForm == GapForm::Passler) {
    if (auto problem = notPositive(material.p, "p")) return problem;
  }
  if (material.gapForm == GapForm::PasslerDispersion) {
    if (!(std::isfinite(material.Delta) && material.Delta >= 0)) {
      return MaterialProblem{"Delta",
                             Say(kMaterialFigure, {name, "Delta", ShortestText(material.Delta)})};
    }
  }
  // Zero means not given, and the electron side then rests on valleys with mt and ml, or else on
  // me alone. A negative or NaN value differs from 0, so it enters the first branch and is refused
  // there.
  if (material.Nc300 != 0) {
    if (auto problem = notPositive(material.Nc300, "Nc300")) return problem;
  } else if (material.valleys != 0) {
    if (auto problem = notPositive(material.valleys, "valleys")) return problem;
    if (auto problem = notPositive(material.mt, "mt")) return problem;
    if (auto problem = notPositive(material.ml, "ml")) return problem;
  } else if (auto problem = notPositive(material.me, "me")) {
    return problem;
  }
  // The hole side is settled by the first source present: Nv300, then the ni prefactor, then the
  // mass polynomial, then mh. Each branch returns, so the figures after it aren't looked at.
  if (material.Nv300 != 0) return notPositive(material.Nv300, "Nv300");
  if (material.niPrefactor != 0) {
    if (auto problem = notPositive(material.niPrefactor, "ni_prefactor")) return problem;
    // The exponent may have either sign or be zero; it only has to be finite.
    if (!std::isfinite(material.niExponent)) {
      return MaterialProblem{
          "ni_exponent",
          Say(kMaterialFigure, {name, "ni_exponent", ShortestText(material.niExponent)})};
    }
    return std::nullopt;
  }
  // Only the presence of both coefficient lists is tested here, not the values in them.
  if (!material.mhNumerator.empty()) {
    if (material.mhDenominator.empty()) {
      return MaterialProblem{"mh_denominator", Say(kMaterialFigure, {name, "mh_denominator", ""})};
    }
    return std::nullopt;
  }
  return notPositive(material.mh, "mh");
}

std::optional<MaterialProblem> GivenStatesProblem(const Material& material) {
  for (const auto& [value, figure] :
       {std::pair{material.Nc300, "Nc300"}, std::pair{material.Nv300, "Nv300"}}) {
    if (!std::isfinite(value) || !(value > 0)) {
      return MaterialProblem{figure,
                             Say(kMaterialFigure, {material.name, figure, ShortestText(value)})};
    }
  }
  return std::nullopt;
}

// A fault of the material is returned, but a fault of the grid leaves as an EInvalidModel from
// GridTemperatures.
std::optional<MaterialProblem> MaterialOverGridProblem(const Material& material,
                                                       const TemperatureGrid& grid) {
  const bool massesFollowT = material.MassesFollowTemperature();
  // The 0 is never used: the masses are computed only when they follow the temperature.
  const double prefactor = massesFollowT ? DefaultStatesPrefactor(material) : 0;
  for (double T : GridTemperatures(grid)) {
    // T + beta is the denominator of the Varshni term, so it is tested before BandGap is called.
    // With alpha 0 that term vanishes and beta doesn't matter.
    if (material.alpha != 0 && !(T + material.beta > 0)) {
      return MaterialProblem{"beta", Say(kBetaAtTemperature, {material.name, ShortestText(T),
                                                              ShortestText(material.beta)})};
    }
    const double gap = BandGap(material, T);
    // Written as a negation so that a NaN gap is refused along with a closed one.
    if (!(gap > 0)) {
      return MaterialProblem{"Eg0",
                             Say(kGapCloses, {material.name, ShortestText(T), ShortestText(gap)})};
    }
    if (massesFollowT) {
      const double me = ElectronMass(material, T), mh = HoleMass(material, prefactor, T);
      if (!(std::isfinite(me) && me > 0 && std::isfinite(mh) && mh > 0)) {
        return MaterialProblem{"me",
                               Say(kMaterialMassAtTemperature, {material.name, ShortestText(T)})};
      }
    }
  }
  return std::nullopt;
}

void ValidateDopants(const CarrierModel& model) {
  for (const auto* species : {&model.donors, &model.acceptors}) {
    // The number of species is limited before any single one is examined. Empty lists pass, so an
    // undoped model is valid.
    if (species->size() > kMostSpecies) {
      Invalid(
          Say(kTooManySpecies, {Say(species == &model.donors ? kDonorWord : kAcceptorWord),
                                std::to_string(kMostSpecies), std::to_string(species->size())}));
    }
  }
  CheckSpecies(model.donors, kDonorWord);
  CheckSpecies(model.acceptors, kAcceptorWord);
  for (const double alpha : {model.donorScreening, model.acceptorScreening}) {
    if (const std::optional<std::string> problem = ScreeningProblem(alpha)) Invalid(*problem);
  }
}

std::optional<std::string> ScreeningProblem(double alpha) {
  if (std::isfinite(alpha) && alpha >= 0) return std::nullopt;
  return Say(kScreeningNotValid, {ShortestText(alpha)});
}

// Figures are tested in a fixed order and only the first fault is reported. A negative ionization
// energy is accepted, as is a concentration of 0, while the degeneracy must be above 0. The two
// excited-state values share one report.
std::optional<SpeciesProblem> DopantSpeciesProblem(const DopantSpecies& s,
                                                   const std::string& name) {
  if (!std::isfinite(s.ionizationEnergy)) {
    return SpeciesProblem{SpeciesFigure::Energy,
                          Say(kSpeciesEnergyNotFinite, {name, ShortestText(s.ionizationEnergy)})};
  }
  if (!std::isfinite(s.concentration) || s.concentration < 0) {
    return SpeciesProblem{SpeciesFigure::Concentration,
                          Say(kSpeciesConcentration, {name, ShortestText(s.concentration)})};
  }
  if (!std::isfinite(s.degeneracy) || !(s.degeneracy > 0)) {
    return SpeciesProblem{SpeciesFigure::Degeneracy,
                          Say(kSpeciesDegeneracy, {name, ShortestText(s.degeneracy)})};
  }
  if (!std::isfinite(s.excitedDegeneracy) || s.excitedDegeneracy < 0 ||
      !std::isfinite(s.excitedEnergy) || s.excitedEnergy < 0) {
    return SpeciesProblem{SpeciesFigure::ExcitedState,
                          Say(kSpeciesExcitedState, {name, ShortestText(s.excitedDegeneracy),
                                                     ShortestText(s.excitedEnergy)})};
  }
  return std::nullopt;
}

std::optional<std::string> MobilityProblem(const CarrierModel& model) {
  // Both carriers need a mobility; a material that gives only one is refused.
  if (model.mobility == MobilityModel::Material &&
      (!model.material.electronMobility || !model.material.holeMobility)) {
    return Say(kMaterialWithoutMobility, {model.material.name});
  }
  return std::nullopt;
}

// The order matters: the material's figures are checked before the gap is computed from them, and
// the dopants before their density enters the narrowed gap.
void ValidateModel(const CarrierModel& model) {
  if (const auto problem = MaterialFiguresProblem(model.material)) Invalid(problem->message);
  ValidateDopants(model);
  if (const auto problem = MaterialOverGridProblem(model.material, model.grid)) {
    Invalid(problem->message);
  }
  if (const std::optional<std::string> problem = MobilityProblem(model)) Invalid(*problem);
  // Without narrowing ModelGap equals the material's gap, which the grid check above has already
  // covered, so the second pass is needed only here.
  if (model.gapNarrowing != GapNarrowing::None) {
    for (double T : GridTemperatures(model.grid)) {
      if (const double gap = ModelGap(model, T); !(gap > 0)) {
        Invalid(Say(kGapCloses, {model.material.name, ShortestText(T), ShortestText(gap)}));
      }
    }
  }
}

// Donors and acceptors add up and don't cancel: 1e17 and 1e16 give 1.1e17. With no species the sum
// is 0.
double TotalDopantDensity(const CarrierModel& model) {
  double total = 0;
  for (const auto* species : {&model.donors, &model.acceptors}) {
    for (const DopantSpecies& s : *species) total += s.concentration;
  }
  return total;
}

// The narrowing depends on the density and not on T, so it shifts the whole curve by one amount.
// The result can be zero or negative for a model that ValidateModel would refuse.
double ModelGap(const CarrierModel& model, double T) {
  const double gap = BandGap(model.material, T);
  if (model.gapNarrowing == GapNarrowing::None) return gap;
  return gap - GapNarrowingAt(model.gapNarrowing, TotalDopantDensity(model));
}

Dopant DonorDopant(const CarrierModel& model) {
  // An unset dopant compares unequal to Arsenic, so it gives phosphorus, and so does any other
  // dopant named.
  return model.dopant == Dopant::Arsenic ? Dopant::Arsenic : Dopant::Phosphorus;
}

namespace {

// Altermatt's level of a species: the donors as the model's donor dopant, the acceptors as boron.
AltermattLevel AltermattLevelOfSpecies(const CarrierModel& model, bool donor,
                                       const DopantSpecies& s) {
  return AltermattLevelOf(donor ? DonorDopant(model) : Dopant::Boron, s.concentration);
}

}  // namespace

// The donor flag must match the list the species came from, since it selects the dopant. The level
// follows from this species' own concentration, not from the total.
double AltermattLocalizedShare(const CarrierModel& model, bool donor, const DopantSpecies& s) {
  return AltermattLevelOfSpecies(model, donor, s).localized;
}

double EffectiveIonizationEnergy(const CarrierModel& model, bool donor, const DopantSpecies& s) {
  // Under Altermatt the species' own ionization energy and both screening factors are ignored.
  if (model.ionization == Ionization::Altermatt) {
    return AltermattLevelOfSpecies(model, donor, s).energy;
  }
  const double alpha = donor ? model.donorScreening : model.acceptorScreening;
  // Besides saving the sum, this returns a negative energy unchanged, which the floor at 0 below
  // would raise.
  if (alpha == 0) return s.ionizationEnergy;
  // With 45 meV, alpha 3e-5 and a total of 1e18, the cube root is 1e6 and the level drops by 30 to
  // 15 meV. At 8e18 the drop would be 60, so the result is held at 0.
  return std::max(0.0, s.ionizationEnergy - alpha * std::cbrt(TotalDopantDensity(model)));
}

double DegeneracyAt(const DopantSpecies& s, double kT) {
  if (s.excitedDegeneracy == 0) return s.degeneracy;
  // The factor 0.001 turns meV into eV to match kT, which must be positive. With g = 2, an excited
  // degeneracy of 4 at 25 meV and kT = 0.025, the exponent is -1 and the result about 3.47.
  return s.degeneracy + s.excitedDegeneracy * std::exp(-0.001 * s.excitedEnergy / kT);
}
