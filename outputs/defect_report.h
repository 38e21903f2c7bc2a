#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "defects/defect_solver.h"

// A defect system solved at each temperature, as carrier-sweep --defects prints it:
//   table: T[K], EF[eV], n[cm-3], p[cm-3], then each species' total and each of its charge
//          states, tab-separated, with the table's patterns;
//   csv:   T_K,EF_eV,n_cm3,p_cm3, then for each species NAME_cm3 and for each of its charge
//          states NAME(q)_cm3, q signed (v_Na(-1)_cm3, v_Cl(+1)_cm3, v_Na(0)_cm3);
//   json:  {"defects": {"species": [{"name", "charges"}]}, "rows": [{...}, ...]} with the CSV's
//          keys.
// A scan of a species' frozen total (carrier-sweep --scan-defect) puts its column first:
// NAME_fixed_cm3 (table: NAME_fixed[cm-3]).
struct DefectRows {
  std::vector<DefectSolution> rows;
  std::string scannedSpecies;   // "" unless a scan
  std::vector<double> scanned;  // its total in each row [cm^-3]
};

std::string DefectTableText(const DefectSystem& system, const DefectRows& rows,
                            std::string_view separator);
std::string DefectCsvText(const DefectSystem& system, const DefectRows& rows,
                          std::string_view separator);
std::string DefectJsonText(const DefectSystem& system, const DefectRows& rows,
                           std::string_view separator);

// The columns' keys: T_K, EF_eV, n_cm3, p_cm3, NAME_cm3, NAME(q)_cm3, ... (the scanned one first
// where `scannedSpecies` is given).
std::vector<std::string> DefectColumnKeys(const DefectSystem& system,
                                          const std::string& scannedSpecies = {});

// A row's numbers in those columns' order (the scanned total, where there is one, aside).
std::vector<double> DefectRowValues(const DefectSolution& row);
