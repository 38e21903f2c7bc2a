#pragma once

#include <string>
#include <vector>

#include "carrier/calculation.h"
#include "carrier/carrier_model.h"
#include "carrier/model_sweep.h"
#include "cli/sweep_options.h"

// The model that the inputs and the model options describe. Numbers are read as the input boxes
// read them, with the separator in force (EConvertError, EOverflow); an unknown material or
// statistics throws EInvalidModel.
CarrierModel ReadCarrierModel(const InputTexts& inputs, const ModelOptions& options);

// The rows of the model over its grid: the fixed model's bisection (with its overflow reports)
// when the model is the fixed one, else the general solver.
std::vector<ModelRow> RunModel(const CarrierModel& model, const InputTexts& inputs,
                               const OverflowReport& report);

// The rows as carrier-sweep prints them:
//   table: the heading row and T, EF, n, p under the table's patterns, tab-separated;
//   csv:   T_K,EF_eV,n_cm3,p_cm3,Eg_eV,ni_cm3,Nplus_cm3,Nminus_cm3, shortest round-trip numbers;
//   json:  {"model": {...}, "rows": [{...}, ...]} with the same keys.
std::string ModelOutputText(const CarrierModel& model, const std::vector<ModelRow>& rows,
                            OutputFormat format);
