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

// The temperatures of a grid. Throws EInvalidModel for from <= 0, step <= 0, from > to, values
// that are not finite, or more than kMostTemperatures temperatures.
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

// Checks a general model: concentrations finite and not negative, degeneracies finite and
// positive, ionization energies finite, the grid as GridTemperatures wants it, and a gap that
// stays open at every temperature of the grid. Throws EInvalidModel naming the value.
void ValidateModel(const CarrierModel& model);
