/*
 * Declares the command-line options of a fit and checks how they combine. Each table entry holds a
 * function that stores its value in the caller's FitOptions and returns an empty string, or else
 * the error to show. These functions keep a reference, so the FitOptions must outlive the table
 * and stay where it is. FitOptionsProblem is meant for after parsing, since the options may come
 * in any order.
 */
#include "cli/fit_options.h"

#include "cli/calculation_options.h"

void AppendFitOptions(OptionTable& table, FitOptions& options) {
  table.push_back({"data", "FILE", "測定データ (T_K と n_cm3 または p_cm3) の曲線",
                   [&options](const std::string& v) {
                     options.dataPath = v;
                     return std::string();
                   }});
  table.push_back({"fit-params", "NAMES",
                   "測定データに当てはめるパラメータ dED1, ND1, dEA1, NA1, dED2, ... (\",\" か "
                   "\";\" で区切る)",
                   [&options](const std::string& v) {
                     // Names hold no decimal separator: "," separates them as ";" does.
                     options.fitParameters.clear();
                     // Spaces are dropped and empty pieces skipped, so "ND1, dED1," gives ND1 and
                     // dED1. A repeated option replaces the earlier list, because the list is
                     // cleared first.
                     for (std::string name : SplitOptionList(v, ".")) {
                       std::erase(name, ' ');
                       if (!name.empty()) options.fitParameters.push_back(name);
                     }
                     if (options.fitParameters.empty()) {
                       return "--fit-params にパラメータの名前を指定してください: " + v;
                     }
                     return std::string();
                   }});
  table.push_back({"fit-start", "S",
                   "当てはめの初期値: given (入力の値) または data (データから推定)",
                   [&options](const std::string& v) {
                     if (v != "given" && v != "data") {
                       return "--fit-start は given か data です: " + v;
                     }
                     options.fitStartFromData = v == "data";
                     return std::string();
                   }});
  table.push_back({"hall-factor", "R", "ホール係数 r_H: データは n / r_H (既定 1)",
                   [&options](const std::string& v) {
                     // Stays text here; ReadFitRequest turns it into a number once the decimal
                     // separator is known.
                     options.hallFactor = v;
                     return std::string();
                   }});
}

std::string FitOptionsProblem(const FitOptions& options, bool fitRequired) {
  // A caller passing false for `fitRequired` accepts data without parameter names.
  if (fitRequired && options.dataPath && options.fitParameters.empty()) {
    return "--data には --fit-params で当てはめるパラメータを指定してください";
  }
  if (!options.dataPath && (!options.fitParameters.empty() || options.hallFactor)) {
    return "--fit-params と --hall-factor は --data と使います";
  }
  return {};
}
