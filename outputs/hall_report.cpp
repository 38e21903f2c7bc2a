/*
 * Writes Hall data analysed point by point as a table, CSV or JSON. kPointColumns drives all
 * three: its order is the column order, and each entry ties a key and a heading to the HallPoint
 * member it shows. A NaN in a point stands for a missing value and is left empty in the table and
 * the CSV. The carrier type and the gap go into the table and the JSON, but not into the CSV.
 */
#include "outputs/hall_report.h"

#include <cmath>

#include "number_texts/number_format.h"
#include "outputs/csv_line.h"
#include "outputs/model_output.h"
#include "outputs/output_messages.h"

namespace {

struct PointColumn {
  const char* key;
  const char* heading;  // the table's
  // A pointer to member, read as point.*column.value, so that one loop serves all the columns.
  double HallPoint::*value;
};
// A heading of ± belongs to the column just before it, so such a pair must stay together when
// columns move.
constexpr PointColumn kPointColumns[] = {
    {"T_K", "T[K]", &HallPoint::T},
    {"RH_cm3C", "RH[cm3/C]", &HallPoint::RH},
    {"RH_err", "±", &HallPoint::RHError},
    {"sigma_S_cm", "sigma[S/cm]", &HallPoint::sigma},
    {"sigma_err", "±", &HallPoint::sigmaError},
    {"rho_ohm_cm", "rho[ohm cm]", &HallPoint::rho},
    {"rho_err", "±", &HallPoint::rhoError},
    {"nH_cm3", "nH[cm-3]", &HallPoint::nH},
    {"nH_err", "±", &HallPoint::nHError},
    {"muH_cm2Vs", "muH[cm2/Vs]", &HallPoint::muH},
    {"muH_err", "±", &HallPoint::muHError},
};

std::string TableNumber(double value, std::string_view separator) {
  return std::isnan(value) ? std::string() : SignificantText(value, 5, separator);
}

}  // namespace

// Where several points share the lowest T the first counts, since the comparison is strict. The
// answer is "n" also where there are no points, or where RH of that point is zero or NaN.
const char* HallConductionType(const HallAnalysis& analysis) {
  const HallPoint* coldest = nullptr;
  for (const HallPoint& point : analysis.points) {
    if (coldest == nullptr || point.T < coldest->T) coldest = &point;
  }
  return coldest != nullptr && coldest->RH > 0 ? "p" : "n";
}

std::vector<std::string> HallPointKeys() {
  std::vector<std::string> keys;
  for (const PointColumn& column : kPointColumns) keys.emplace_back(column.key);
  return keys;
}

std::vector<double> HallPointValues(const HallPoint& point) {
  std::vector<double> values;
  for (const PointColumn& column : kPointColumns) values.push_back(point.*column.value);
  return values;
}

std::string HallAnalysisTableText(const HallAnalysis& analysis, std::string_view separator) {
  std::string text;
  for (const PointColumn& column : kPointColumns) {
    text += column.heading;
    // Compares addresses to find the last column, which works only because the loop variable is a
    // reference into the array and not a copy.
    text += &column == &std::end(kPointColumns)[-1] ? '\n' : '\t';
  }
  for (const HallPoint& point : analysis.points) {
    for (const PointColumn& column : kPointColumns) {
      text += TableNumber(point.*column.value, separator);
      text += &column == &std::end(kPointColumns)[-1] ? '\n' : '\t';
    }
  }
  text += Say(kAnalysisCarrierType, {HallConductionType(analysis)}) + '\n';
  if (const auto& gap = analysis.gap) {
    text += Say(kAnalysisGap,
                {SignificantText(gap->Eg, 4, separator), SignificantText(gap->error, 2, separator),
                 std::to_string(gap->points), SignificantText(gap->from, 4, separator),
                 SignificantText(gap->to, 4, separator)}) +
            '\n';
  }
  return text;
}

std::string HallAnalysisCsvText(const HallAnalysis& analysis, std::string_view) {
  std::string text = CsvLine(HallPointKeys()) + '\n';
  for (const HallPoint& point : analysis.points) {
    // Goes through strings, not the CsvLine for numbers, so that a NaN becomes an empty field and
    // the later columns keep their places.
    std::vector<std::string> fields;
    for (double value : HallPointValues(point)) {
      fields.push_back(std::isnan(value) ? std::string() : ShortestText(value));
    }
    text += CsvLine(fields) + '\n';
  }
  return text;
}

std::string HallAnalysisJsonText(const HallAnalysis& analysis, std::string_view) {
  std::string text =
      std::string("{\"analysis\": {\"type\": \"") + HallConductionType(analysis) + "\", \"gap\": ";
  // The key is written in either case, with null where the analysis has no gap.
  if (const auto& gap = analysis.gap) {
    text += "{\"Eg_eV\": " + JsonNumber(gap->Eg) + ", \"error_eV\": " + JsonNumber(gap->error) +
            ", \"points\": " + std::to_string(gap->points) +
            ", \"from_K\": " + JsonNumber(gap->from) + ", \"to_K\": " + JsonNumber(gap->to) + "}";
  } else {
    text += "null";
  }
  text += "},\n \"rows\": [";
  const std::vector<std::string> keys = HallPointKeys();
  for (std::size_t r = 0; r < analysis.points.size(); ++r) {
    text += r == 0 ? "\n  {" : ",\n  {";
    const std::vector<double> values = HallPointValues(analysis.points[r]);
    for (std::size_t c = 0; c < keys.size(); ++c) {
      text += (c == 0 ? "\"" : ", \"") + keys[c] + "\": " + JsonNumber(values[c]);
    }
    text += '}';
  }
  return text + "\n]}\n";
}
