#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fit/hall_analysis.h"

// Hall data analysed point by point (carrier-sweep --data FILE without --fit-params):
//   table: T[K], R_H, sigma, rho, n_H, mu_H, each with its error, tab-separated, then the carrier
//          type and the gap from the intrinsic conductivity, a line each;
//   csv:   T_K,RH_cm3C,RH_err,sigma_S_cm,sigma_err,rho_ohm_cm,rho_err,nH_cm3,nH_err,muH_cm2Vs,
//          muH_err (an error not given, or a column without the conductivity, is empty);
//   json:  {"analysis": {"type": "p" or "n", "gap": {...} or null}, "rows": [{...}, ...]} with the
//          CSV's keys (null where the CSV is empty).
struct HallAnalysis {
  std::vector<HallPoint> points;
  std::optional<ConductivityGap> gap;
};
std::string HallAnalysisTableText(const HallAnalysis& analysis, std::string_view separator);
std::string HallAnalysisCsvText(const HallAnalysis& analysis, std::string_view separator);
std::string HallAnalysisJsonText(const HallAnalysis& analysis, std::string_view separator);

// "p" where holes carry the Hall current at the lowest temperature, "n" for electrons.
const char* HallConductionType(const HallAnalysis& analysis);

// The columns' keys and one point's values in their order.
std::vector<std::string> HallPointKeys();
std::vector<double> HallPointValues(const HallPoint& point);
