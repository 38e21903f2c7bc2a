#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "carrier/heavy_doping.h"
#include "carrier/material.h"
#include "carrier/physical_constants.h"
#include "carrier/sweep_types.h"
#include "number_texts/number_format.h"
#include "transport/dopant.h"
#include "transport/mobility.h"

// The general model beside the fixed one: any material, Boltzmann or Fermi-Dirac statistics,
// any number of donor and acceptor species with their degeneracy factors, any temperature grid.
// Energies in eV upward from the valence-band edge; ionization energies in meV; densities in
// cm^-3; temperatures in K.

enum class Statistics { Boltzmann, FermiDirac };

std::string_view StatisticsName(Statistics statistics);  // "boltzmann", "fermi-dirac"
std::optional<Statistics> FindStatistics(std::string_view name);

// Incomplete: each species ionized as its level and EF give. Complete: every donor N+ = N and
// every acceptor N- = N whatever EF, the textbook comparison.
// Altermatt: silicon's dopants at high doping (carrier/heavy_doping.h), the levels and the share
// of localized states of Altermatt et al. for each species by its density, the donors as
// phosphorus or arsenic (by the model's dopant), the acceptors as boron.
enum class Ionization { Incomplete, Complete, Altermatt };
// "incomplete", "complete", "altermatt"
std::string_view IonizationName(Ionization ionization);
std::optional<Ionization> FindIonization(std::string_view name);

struct DopantSpecies {
  double ionizationEnergy = 0;  // meV: below the conduction band (donor), above the valence band
  double concentration = 0;     // cm^-3
  double degeneracy = 1;        // g of the ionized fraction 1 / (1 + g exp(...))
  // An excited state: the degeneracy at T is g(T) = g + excitedDegeneracy exp(-excitedEnergy /
  // kT), excitedEnergy in meV (0 and 0: none).
  double excitedDegeneracy = 0;
  double excitedEnergy = 0;
};

// The temperatures of a sweep:
//   linear:      T_i = from + i * step for i = 0 ... floor((to - from) / step * (1 + 1e-12)), so
//                that `to` is included when it lies on the grid;
//   logarithmic: `count` temperatures spaced geometrically from `from` to `to`, both included;
//   inverse:     `count` temperatures whose 1000 / T are equally spaced, both ends included;
//   list:        the temperatures of `list`, in the order given.
// The default is the fixed model's grid, 10 K to 1000 K in steps of 10 K.
enum class GridKind { Linear, Logarithmic, Inverse, List };

struct TemperatureGrid {
  GridKind kind = GridKind::Linear;
  double from = fermi_level::kFirstTemperature;
  double to = fermi_level::kFirstTemperature +
              (fermi_level::kTemperatureCount - 1) * fermi_level::kTemperatureStep;
  double step = fermi_level::kTemperatureStep;
  std::size_t count = 0;
  std::vector<double> list;
};

TemperatureGrid LinearGrid(double from, double to, double step);
TemperatureGrid SpacedGrid(GridKind kind, double from, double to, std::size_t count);
TemperatureGrid ListGrid(std::vector<double> temperatures);

inline constexpr std::size_t kMostTemperatures = 100000;
// Donor and acceptor species each: far more than any real sample has, and it bounds the work of
// a sweep (species x temperatures).
inline constexpr std::size_t kMostSpecies = 100;
// The temperatures a grid may hold, in K. Below 0.1 mK kT is so small against the gap that the
// Fermi level can no longer be placed within a small part of kT in a double; above 1e5 K the
// densities of states pass anything a semiconductor meets and head for the double's limit.
inline constexpr double kLowestTemperature = 1e-4;
inline constexpr double kHighestTemperature = 1e5;

// The temperatures of a grid. Throws EInvalidModel for from <= 0, step <= 0, from > to (from >= to
// for the logarithmic and inverse grids), a count below 2, an empty list, values that are not
// finite, more than kMostTemperatures temperatures, or a temperature outside kLowestTemperature
// to kHighestTemperature.
std::vector<double> GridTemperatures(const TemperatureGrid& grid);

struct CarrierModel {
  Material material = DefaultMaterial();
  Statistics statistics = Statistics::Boltzmann;
  ConstantSet constants = ConstantSet::Fixed;
  Ionization ionization = Ionization::Incomplete;
  std::vector<DopantSpecies> donors;
  std::vector<DopantSpecies> acceptors;
  TemperatureGrid grid;
  // Levels that move with doping: dE(N) = dE0 - alpha (N_D + N_A)^(1/3), alpha in meV cm for the
  // donors and for the acceptors (0: fixed levels); a level is held at its band edge (dE = 0)
  // once it reaches it.
  double donorScreening = 0;
  double acceptorScreening = 0;
  // The mobilities the outputs carry beside the densities (none: no transport columns), and the
  // dopant a mobility model tells apart (phosphorus where none is named).
  MobilityModel mobility = MobilityModel::None;
  std::optional<Dopant> dopant;
  // The gap narrowed at the total dopant density (the material's gap less it at every T).
  GapNarrowing gapNarrowing = GapNarrowing::None;
};

// The model's dopants together [cm^-3]: every donor's and acceptor's concentration.
double TotalDopantDensity(const CarrierModel& model);

// The gap of the model at T [eV]: the material's, less its narrowing.
double ModelGap(const CarrierModel& model, double T);

// The donors' dopant of the models that tell them apart (Altermatt's ionization, Masetti's and
// Klaassen's mobilities): phosphorus unless the model names arsenic.
Dopant DonorDopant(const CarrierModel& model);
// The share of a species' states localized at its level under Altermatt's ionization.
double AltermattLocalizedShare(const CarrierModel& model, bool donor, const DopantSpecies& s);

// The ionization energy a species has in the model (meV): its own, lowered by the doping as
// donorScreening or acceptorScreening say.
double EffectiveIonizationEnergy(const CarrierModel& model, bool donor, const DopantSpecies& s);

// The degeneracy of a species at kT (eV), with its excited state.
double DegeneracyAt(const DopantSpecies& s, double kT);

// The constants a material is calculated with unless chosen: the fixed model's for the default
// material, the CODATA values for every other.
ConstantSet DefaultConstantsOf(const Material& material);
// C of those constants: Nc = C me^1.5 T^1.5 (cm^-3).
double DefaultStatesPrefactor(const Material& material);

// Whether the model is the fixed one: the default material with the fixed constants, Boltzmann
// statistics, incomplete ionization, one donor and one acceptor, both with degeneracy 1. That one
// keeps its own bisection and its own rules.
bool IsFixedModel(const CarrierModel& model);

// Checks a general model: a material with a positive Eg0, positive masses (or densities of states),
// finite Varshni coefficients, at most kMostSpecies species of each kind, concentrations finite and
// not negative, degeneracies finite and positive, ionization energies finite, the grid as
// GridTemperatures wants it, and a gap that stays open at every temperature of the grid
// (T + beta > 0 there too). Throws EInvalidModel naming the value.
void ValidateModel(const CarrierModel& model);
// What is wrong with the model's mobility, as ValidateModel finds it: the material's own asked of a
// material that gives none.
std::optional<std::string> MobilityProblem(const CarrierModel& model);
// What is wrong with a material, as ValidateModel finds it: the figure at fault ("Eg0", "alpha",
// "beta", "me", "Nc300", ...) and the message; nothing when it is sound. First its figures alone,
// then over the temperatures of a grid (T + beta > 0, a gap that stays open, positive masses).
struct MaterialProblem {
  std::string figure;
  std::string message;
};
std::optional<MaterialProblem> MaterialFiguresProblem(const Material& material);
std::optional<MaterialProblem> MaterialOverGridProblem(const Material& material,
                                                       const TemperatureGrid& grid);
// What is wrong with a material's Nc300 and Nv300 where they were given as figures: each must be
// positive and finite (a 0, which in a material stands for "by the masses", is refused as given).
std::optional<MaterialProblem> GivenStatesProblem(const Material& material);
// The part of ValidateModel that concerns the dopants alone (their species and screening).
void ValidateDopants(const CarrierModel& model);

// What is wrong with one species, as ValidateModel finds it: which figure, and the message that
// names the species as `name` ("ドナー 2"); nothing when the species is sound.
enum class SpeciesFigure { Energy, Concentration, Degeneracy, ExcitedState };
struct SpeciesProblem {
  SpeciesFigure figure;
  std::string message;
};
std::optional<SpeciesProblem> DopantSpeciesProblem(const DopantSpecies& species,
                                                   const std::string& name);
// What is wrong with a level's doping dependence alpha [meV cm] (finite, not negative), or
// nothing.
std::optional<std::string> ScreeningProblem(double alpha);
