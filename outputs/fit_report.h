#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fit/parameter_fit.h"

// The json report of a fit: {"fit": {...}, "model": {...}, "rows": [...]}; the rows of Hall
// coefficients are T_K, data_RH_cm3C, model_RH_cm3C, residual, n_cm3 and p_cm3.
std::string FitJsonText(const FitResult& result, bool hall = false);

// The table report of a fit, as carrier-sweep prints it: a line per parameter and per derived
// value, then chi2, the degrees of freedom and the RMS of the log residuals.
std::string TableReport(const FitResult& result, std::string_view separator);

// The fit's rows as the csv report writes them: T_K, data_cm3, model_cm3, residual (for Hall
// coefficients T_K, data_RH_cm3C, model_RH_cm3C, residual, n_cm3, p_cm3, and with the
// conductivity then data_sigma_S_cm, model_sigma_S_cm, sigma_residual), a line each.
std::string FitCsvText(const FitResult& result, bool hall);
// Whether the rows carry the conductivity (a fit of both).
bool RowsWithConductivity(const FitResult& result);
std::vector<std::string> FitRowKeys(bool hall, bool conductivity = false);
std::vector<double> FitRowValues(const FitRow& row, bool hall, bool conductivity = false);
