#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "carrier/material.h"
#include "carrier/sweep_types.h"
#include "results/number_format.h"

// The general model beside the fixed one: any material, Boltzmann or Fermi-Dirac statistics,
// any number of donor and acceptor species with their degeneracy factors, any temperature grid.
// Energies in eV upward from the valence-band edge; ionization energies in meV; densities in
// cm^-3; temperatures in K.

enum class Statistics { Boltzmann, FermiDirac };

std::string_view StatisticsName(Statistics statistics);  // "boltzmann", "fermi-dirac"
std::optional<Statistics> FindStatistics(std::string_view name);

struct DopantSpecies {
  double ionizationEnergy = 0;  // meV: below the conduction band (donor), above the valence band
  double concentration = 0;     // cm^-3
  double degeneracy = 1;        // g of the ionized fraction 1 / (1 + g exp(...))
};

// T_i = from + i * step for i = 0 ... floor((to - from) / step * (1 + 1e-12)), so that `to` is
// included when it lies on the grid.
// The default is the fixed model's grid, 10 K to 1000 K in steps of 10 K.
struct TemperatureGrid {
  double from = fermi_level::kFirstTemperature;
  double to = fermi_level::kFirstTemperature +
              (fermi_level::kTemperatureCount - 1) * fermi_level::kTemperatureStep;
  double step = fermi_level::kTemperatureStep;
};

inline constexpr std::size_t kMostTemperatures = 100000;
// Donor and acceptor species each: far more than any real sample has, and it bounds the work of
// a sweep (species x temperatures).
inline constexpr std::size_t kMostSpecies = 100;
// The temperatures a grid may hold, in K. Below 0.1 mK kT is so small against the gap that the
// Fermi level can no longer be placed within a small part of kT in a double; above 1e5 K the
// densities of states pass anything a semiconductor meets and head for the double's limit.
inline constexpr double kLowestTemperature = 1e-4;
inline constexpr double kHighestTemperature = 1e5;

// The temperatures of a grid. Throws EInvalidModel for from <= 0, step <= 0, from > to, values
// that are not finite, more than kMostTemperatures temperatures, or a temperature outside
// kLowestTemperature to kHighestTemperature.
std::vector<double> GridTemperatures(const TemperatureGrid& grid);

struct CarrierModel {
  const Material* material = &DefaultMaterial();
  Statistics statistics = Statistics::Boltzmann;
  std::vector<DopantSpecies> donors;
  std::vector<DopantSpecies> acceptors;
  TemperatureGrid grid;
};

// Whether the model is the fixed one: the default material, Boltzmann statistics, one donor and
// one acceptor, both with degeneracy 1. That one keeps its own bisection and its own rules.
bool IsFixedModel(const CarrierModel& model);

// Checks a general model: at most kMostSpecies species of each kind, concentrations finite and
// not negative, degeneracies finite and positive, ionization energies finite, the grid as
// GridTemperatures wants it, and a gap that stays open at every temperature of the grid. Throws
// EInvalidModel naming the value.
void ValidateModel(const CarrierModel& model);
