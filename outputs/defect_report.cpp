/*
 * Writes solved defect rows as a table, CSV or JSON. The columns are worked out in two places that
 * must agree: DefectColumnKeys walks the system's species and their states, and DefectRowValues
 * walks the totals and state concentrations of a solution. RowValues and DefectColumnKeys each put
 * the scanned total in front under the same condition, a scannedSpecies that is not empty. CSV and
 * JSON pair the two lists by position, while the table builds its own heading in the same order.
 */
#include "outputs/defect_report.h"

#include "number_texts/number_format.h"
#include "outputs/csv_line.h"
#include "outputs/model_output.h"

namespace {

// "q" with its sign: "-1", "0", "+1". Built by appending: g++ 12 at -O3 warns falsely
// (-Wrestrict) on a literal + a temporary.
std::string SignedCharge(int charge) {
  std::string text = charge > 0 ? "+" : "";
  text += std::to_string(charge);
  return text;
}

// NAME(q) and its unit.
std::string StateKey(const std::string& name, int charge, std::string_view unit) {
  std::string key = name;
  key += '(';
  key += SignedCharge(charge);
  key += ')';
  key += unit;
  return key;
}

// One row's numbers in the columns' order (the scanned total first in a scan).
std::vector<double> RowValues(const DefectRows& rows, std::size_t r) {
  std::vector<double> values = DefectRowValues(rows.rows[r]);
  // In a scan, scanned must have an entry for each row, since it is read at the row's index.
  if (!rows.scannedSpecies.empty()) values.insert(values.begin(), rows.scanned[r]);
  return values;
}

}  // namespace

// speciesTotals and stateConcentrations run in parallel: entry s of both belongs to the same
// species. Two species with 2 and 3 states give 4 + (1 + 2) + (1 + 3) = 11 values.
std::vector<double> DefectRowValues(const DefectSolution& row) {
  std::vector<double> values{row.T, row.EF, row.n, row.p};
  for (std::size_t s = 0; s < row.speciesTotals.size(); ++s) {
    values.push_back(row.speciesTotals[s]);
    for (double c : row.stateConcentrations[s]) values.push_back(c);
  }
  return values;
}

std::vector<std::string> DefectColumnKeys(const DefectSystem& system,
                                          const std::string& scannedSpecies) {
  std::vector<std::string> keys;
  if (!scannedSpecies.empty()) keys.push_back(scannedSpecies + "_fixed_cm3");
  keys.insert(keys.end(), {"T_K", "EF_eV", "n_cm3", "p_cm3"});
  for (const DefectSpecies& species : system.species) {
    keys.push_back(species.name + "_cm3");
    for (const DefectChargeState& state : species.states) {
      keys.push_back(StateKey(species.name, state.charge, "_cm3"));
    }
  }
  return keys;
}

std::string DefectTableText(const DefectSystem& system, const DefectRows& rows,
                            std::string_view separator) {
  std::string text;
  if (!rows.scannedSpecies.empty()) {
    text += rows.scannedSpecies;
    text += "_fixed[cm-3]\t";
  }
  text += "T[K]\tEF[eV]\tn[cm-3]\tp[cm-3]";
  for (const DefectSpecies& species : system.species) {
    text += '\t' + species.name + "[cm-3]";
    for (const DefectChargeState& state : species.states) {
      text += '\t';
      text += StateKey(species.name, state.charge, "[cm-3]");
    }
  }
  text += '\n';
  const std::size_t first = rows.scannedSpecies.empty() ? 0 : 1;  // the T column
  for (std::size_t r = 0; r < rows.rows.size(); ++r) {
    const std::vector<double> values = RowValues(rows, r);
    for (std::size_t c = 0; c < values.size(); ++c) {
      if (c > 0) text += '\t';
      // In a scan first is 1, so column 0, the scanned total, falls through to Scientific, column
      // 1 gets the shortest text, column 2 five decimals and the later ones Scientific again.
      text += c == first       ? ShortestText(values[c], separator)
              : c == first + 1 ? FormatNumber(NumberPattern::FiveDecimals, values[c], separator)
                               : FormatNumber(NumberPattern::Scientific, values[c], separator);
    }
    text += '\n';
  }
  return text;
}

// The separator is not used here: CsvLine writes the numbers without it, so the text does not
// depend on the caller's choice.
std::string DefectCsvText(const DefectSystem& system, const DefectRows& rows, std::string_view) {
  std::string text = CsvLine(DefectColumnKeys(system, rows.scannedSpecies)) + '\n';
  for (std::size_t r = 0; r < rows.rows.size(); ++r) text += CsvLine(RowValues(rows, r)) + '\n';
  return text;
}

std::string DefectJsonText(const DefectSystem& system, const DefectRows& rows, std::string_view) {
  std::string text = "{\"defects\": {\"species\": [";
  for (std::size_t s = 0; s < system.species.size(); ++s) {
    text += s == 0 ? "{\"name\": \"" : ", {\"name\": \"";
    // A quote or backslash in a name would break the JSON string if it went in unescaped.
    text += JsonEscaped(system.species[s].name);
    text += "\", \"charges\": [";
    for (std::size_t k = 0; k < system.species[s].states.size(); ++k) {
      if (k > 0) text += ", ";
      text += std::to_string(system.species[s].states[k].charge);
    }
    // Its transition levels over the density of states' range.
    text += "], \"transition_levels\": [";
    // The levels are sought between the first and the last energy, so the list of energies must
    // not be empty.
    const std::vector<TransitionLevel> levels =
        TransitionLevels(system.species[s], system.dos.energy.front(), system.dos.energy.back());
    for (std::size_t l = 0; l < levels.size(); ++l) {
      if (l > 0) text += ", ";
      text += "{\"from\": " + std::to_string(levels[l].from);
      text += ", \"to\": " + std::to_string(levels[l].to);
      text += ", \"EF_eV\": " + JsonNumber(levels[l].EF) + "}";
    }
    text += "]}";
  }
  text += "]},\n \"rows\": [";
  const std::vector<std::string> keys = DefectColumnKeys(system, rows.scannedSpecies);
  for (std::size_t r = 0; r < rows.rows.size(); ++r) {
    const std::vector<double> values = RowValues(rows, r);
    text += r == 0 ? "\n  {" : ",\n  {";
    // The loop runs over the keys and reads the values at the same index, so each row must have at
    // least as many values as there are keys.
    for (std::size_t c = 0; c < keys.size(); ++c) {
      text += c == 0 ? "\"" : ", \"";
      text += JsonEscaped(keys[c]);
      text += "\": ";
      text += JsonNumber(values[c]);
    }
    text += '}';
  }
  return text + "\n]}\n";
}
