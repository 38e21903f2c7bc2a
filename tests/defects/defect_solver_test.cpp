#include "defects/defect_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "base/exceptions.h"
#include "base/language.h"
#include "defects/defect_file.h"
#include "defects/defect_messages.h"
#include "defects/defect_toml.h"
#include "tests/message_parameters.h"

namespace {

// The messages in English for these tests, Japanese again after each.
class English : public testing::Environment {
 public:
  void SetUp() override { SetLanguage(Language::English); }
  void TearDown() override { SetLanguage(Language::Japanese); }
};
const testing::Environment* const kEnglish = testing::AddGlobalTestEnvironment(new English);

const std::string kData = std::string(CARRIER_TEST_DATA) + "/defects/data/";

std::string ReadTextOf(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Within `digits` significant digits.
void ExpectDigits(double actual, double expected, int digits) {
  EXPECT_LT(std::abs(actual / expected - 1), 0.5 * std::pow(10.0, 1 - digits))
      << actual << " against " << expected;
}

// py-sc-fermi's NaCl tutorial at 500 K, as it prints it: EF 1.5000 eV, V_Na(-1) = V_Cl(+1) =
// 1.979342e17 cm^-3 and each neutral vacancy 1.806104e12 cm^-3 (2.16920e22 sites cm^-3 times
// exp(-0.5 eV / kT) and exp(-1 eV / kT)).
TEST(DefectSystem, NaclTutorialGivesItsConcentrations) {
  const DefectSystem nacl = ReadDefectFile(kData + "nacl.yaml");
  ASSERT_EQ(nacl.species.size(), 2u);
  const DefectSolution solved = SolveDefectSystem(nacl, nacl.temperature);
  EXPECT_NEAR(solved.EF, 1.5, 5e-5);
  ExpectDigits(solved.stateConcentrations[0][1], 1.979342e17, 6);  // v_Na(-1)
  ExpectDigits(solved.stateConcentrations[1][1], 1.979342e17, 6);  // v_Cl(+1)
  ExpectDigits(solved.stateConcentrations[0][0], 1.806104e12, 6);  // v_Na(0)
  ExpectDigits(solved.stateConcentrations[1][0], 1.806104e12, 6);  // v_Cl(0)
  ExpectDigits(solved.speciesTotals[0], 1.979342e17 + 1.806104e12, 6);
  // A 5 eV gap holds no carriers to speak of at 500 K.
  EXPECT_LT(solved.n, 1e-10 * solved.speciesTotals[0]);
  EXPECT_LT(solved.p, 1e-10 * solved.speciesTotals[0]);
}

// The charge balances at the level found, and the frozen totals and states hold.
TEST(DefectSystem, FrozenSpeciesAndChargeStatesHoldTheirConcentrations) {
  const DefectSystem gasb = ReadDefectFile(kData + "gasb_frozen.yaml");
  const DefectSolution solved = SolveDefectSystem(gasb, gasb.temperature);
  ASSERT_EQ(gasb.species[0].name, "v_Ga");
  ExpectDigits(solved.speciesTotals[0], 0.32856e20, 12);        // frozen total
  ExpectDigits(solved.stateConcentrations[0][1], 0.19e19, 12);  // frozen v_Ga(-1)
  ExpectDigits(solved.stateConcentrations[2][0], 0.5e20, 12);   // Ga_i(+1), frozen alone
  double charge = solved.p - solved.n;
  for (std::size_t s = 0; s < gasb.species.size(); ++s) {
    for (std::size_t k = 0; k < gasb.species[s].states.size(); ++k) {
      charge += gasb.species[s].states[k].charge * solved.stateConcentrations[s][k];
    }
  }
  EXPECT_LT(std::abs(charge), 1e-9 * 0.5e20);
  // The free states of the frozen species keep their proportions at EF.
  const std::vector<std::vector<double>> free = DefectStateConcentrations(
      DefectSystem{gasb.gap,
                   gasb.temperature,
                   gasb.electrons,
                   gasb.volume,
                   gasb.dos,
                   {DefectSpecies{"v_Ga", 1, gasb.species[0].states, std::nullopt}}},
      solved.EF, gasb.temperature);
  EXPECT_NEAR(solved.stateConcentrations[0][0] / solved.stateConcentrations[0][2],
              free[0][0] / free[0][2], 1e-9 * free[0][0] / free[0][2]);
}

// SC-FERMI's input and py-sc-fermi's YAML of the same defects give the same answer.
TEST(DefectSystem, BothInputFormsOfTheSameDefectsAgree) {
  const DefectSystem scFermi = ReadDefectFile(kData + "gasb/input_fermi.dat");
  const DefectSystem yaml = ReadDefectFile(kData + "gasb/gasb.yaml");
  ASSERT_EQ(scFermi.species.size(), 2u);
  EXPECT_EQ(scFermi.species[1].name, "Ga_Sb");
  EXPECT_DOUBLE_EQ(scFermi.volume, yaml.volume);
  for (double T : {100.0, 300.0, 800.0}) {
    const DefectSolution a = SolveDefectSystem(scFermi, T), b = SolveDefectSystem(yaml, T);
    EXPECT_DOUBLE_EQ(a.EF, b.EF) << T;
    EXPECT_DOUBLE_EQ(a.n, b.n) << T;
    EXPECT_DOUBLE_EQ(a.speciesTotals[1], b.speciesTotals[1]) << T;
  }
  // Its frozen form: V_Ga's total, its -1 state, and Ga_i(+1), a species of its own.
  DefectSystem frozen = ReadScFermiInput(
      ReadTextOf(kData + "gasb/frozen_charge_states.dat"), ReadTextOf(kData + "gasb/totdos.dat"),
      ReadTextOf(kData + "gasb/unitcell.dat"), "frozen_charge_states.dat");
  ASSERT_EQ(frozen.species.size(), 3u);
  EXPECT_EQ(frozen.species[2].name, "Ga_i");
  const DefectSolution solved = SolveDefectSystem(frozen, frozen.temperature);
  ExpectDigits(solved.speciesTotals[0], 0.3285677364522e20, 12);
  ExpectDigits(solved.stateConcentrations[0][1], 0.19e19, 12);
  ExpectDigits(solved.stateConcentrations[2][0], 0.5e20, 12);
}

// Quenched from 1000 K: each species keeps its 1000 K total at 300 K, its states and EF settling
// anew, still neutral.
TEST(DefectSystem, AQuenchKeepsTheAnnealingTotals) {
  const DefectSystem gasb = ReadDefectFile(kData + "gasb/gasb.yaml");
  const DefectSolution hot = SolveDefectSystem(gasb, 1000);
  const DefectSolution cold = SolveDefectSystem(QuenchedFrom(gasb, 1000), 300);
  const DefectSolution equilibrium = SolveDefectSystem(gasb, 300);
  for (std::size_t s = 0; s < gasb.species.size(); ++s) {
    ExpectDigits(cold.speciesTotals[s], hot.speciesTotals[s], 12);
    EXPECT_GT(cold.speciesTotals[s], 1.5 * equilibrium.speciesTotals[s]);  // more than at 300 K
  }
  EXPECT_NE(cold.EF, hot.EF);
  double charge = cold.p - cold.n;
  for (std::size_t s = 0; s < gasb.species.size(); ++s) {
    for (std::size_t k = 0; k < gasb.species[s].states.size(); ++k) {
      charge += gasb.species[s].states[k].charge * cold.stateConcentrations[s][k];
    }
  }
  EXPECT_LT(std::abs(charge), 1e-9 * cold.p);
}

// A scanned total gives each row the solution of the system with that total frozen, bit for
// bit; a total that cannot be is refused.
TEST(DefectSystem, AScanSolvesTheSystemAtEachTotal) {
  const DefectSystem gasb = ReadDefectFile(kData + "gasb/gasb.yaml");
  const std::vector<double> totals{1e15, 1e17, 1e19};
  const std::vector<DefectSolution> rows = ScanDefectSpecies(gasb, 0, totals, 300);
  ASSERT_EQ(rows.size(), totals.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    DefectSystem frozen = gasb;
    frozen.species[0].fixedConcentration = totals[r];
    const DefectSolution alone = SolveDefectSystem(frozen, 300);
    EXPECT_EQ(rows[r].EF, alone.EF) << totals[r];
    EXPECT_EQ(rows[r].n, alone.n) << totals[r];
    EXPECT_EQ(rows[r].speciesTotals, alone.speciesTotals) << totals[r];
    ExpectDigits(rows[r].speciesTotals[0], totals[r], 12);
  }
  EXPECT_GT(rows[0].EF, rows[2].EF);  // V_Ga is an acceptor: more of it, EF lower
  EXPECT_THROW(ScanDefectSpecies(gasb, 0, {1e15, -1}, 300), EInvalidModel);
  EXPECT_THROW(ScanDefectSpecies(gasb, 0, {1e15}, 0), EInvalidModel);
}

// The carriers at the level found equal the density of states' trapezoid with the Fermi function
// at every point, written out here (the solver sums the far tails once for every EF).
TEST(DefectSystem, CarriersAreTheWholeTrapezoidOfTheFermiFunction) {
  const double k = 1.380649e-23 / 1.602176634e-19;  // eV/K, CODATA 2022 (exact)
  for (const auto& [file, T] :
       {std::pair{"nacl.yaml", 500.0}, std::pair{"nacl.yaml", 2500.0},
        std::pair{"gasb/gasb.yaml", 300.0}, std::pair{"gasb/gasb.yaml", 1200.0}}) {
    const DefectSystem system = ReadDefectFile(kData + file);
    const DefectSolution solved = SolveDefectSystem(system, T);
    const std::vector<double>& E = system.dos.energy;
    std::size_t top = 0, bottom = 0;
    for (std::size_t i = 0; i < E.size(); ++i) {
      if (std::abs(E[i]) < std::abs(E[top])) top = i;
      if (std::abs(E[i] - system.gap) < std::abs(E[bottom] - system.gap)) bottom = i;
    }
    const std::size_t middle = (top + bottom) / 2;
    const std::size_t holesEnd = std::max(middle, top + 1);
    const std::size_t electronsBegin = std::min(middle, bottom - 1) + 1;
    const auto trapezoid = [&E](const std::vector<double>& y, std::size_t begin, std::size_t end) {
      double sum = 0;
      for (std::size_t i = begin + 1; i < end; ++i)
        sum += 0.5 * (E[i] - E[i - 1]) * (y[i] + y[i - 1]);
      return sum;
    };
    const double scale = system.electrons / trapezoid(system.dos.states, 0, holesEnd);
    std::vector<double> holes(E.size()), electrons(E.size());
    for (std::size_t i = 0; i < E.size(); ++i) {
      const double g = system.dos.states[i] * scale;
      holes[i] = g / (1 + std::exp((solved.EF - E[i]) / (k * T)));
      electrons[i] = g / (1 + std::exp((E[i] - solved.EF) / (k * T)));
    }
    const double perCell = 1e24 / system.volume;
    EXPECT_NEAR(solved.p, trapezoid(holes, 0, holesEnd) * perCell, 1e-12 * solved.p) << file << T;
    EXPECT_NEAR(solved.n, trapezoid(electrons, electronsBegin, E.size()) * perCell,
                1e-12 * solved.n)
        << file << T;
  }
}

// The transition levels: where the lowest charge state changes as EF rises.
TEST(DefectSystem, TransitionLevelsAreWhereTheLowestStateChanges) {
  const DefectSystem gasb = ReadDefectFile(kData + "gasb/gasb.yaml");
  // V_Ga: 0 at 2.4451, -1 at 0.0265, -2 at 2.3469, -3 at 2.7146 eV (at EF = 0): -1 is lowest
  // from its crossing with 0 at -2.4186 eV, then -3 from (2.7146 - 0.0265) / 2 = 1.34405 eV,
  // before -1 would cross -2 at 2.3204 eV: -2 is never the lowest.
  const std::vector<TransitionLevel> levels = TransitionLevels(gasb.species[0], -5, 5);
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0].from, 0);
  EXPECT_EQ(levels[0].to, -1);
  EXPECT_NEAR(levels[0].EF, 0.0265 - 2.4451, 1e-12);
  EXPECT_EQ(levels[1].from, -1);
  EXPECT_EQ(levels[1].to, -3);
  EXPECT_NEAR(levels[1].EF, (2.7146 - 0.0265) / 2, 1e-12);
  EXPECT_TRUE(TransitionLevels(gasb.species[0], 2, 3).empty());  // -3 throughout
}

// Defects all of one sign leave no neutral level; the message says which way the system leans.
TEST(DefectSystem, NoNeutralLevelSaysWhichWayItLeans) {
  DefectSystem donorsOnly = ReadDefectFile(kData + "nacl.yaml");
  donorsOnly.species.erase(donorsOnly.species.begin());  // v_Cl(+1) alone
  for (DefectChargeState& state : donorsOnly.species[0].states) {
    if (state.charge == 1) state.fixedConcentration = 1e26;  // beyond what electrons balance
  }
  try {
    SolveDefectSystem(donorsOnly, 500);
    FAIL() << "solved";
  } catch (const EInvalidModel& error) {
    EXPECT_NE(std::string(error.Message()).find("positive"), std::string::npos) << error.Message();
  }
}

// The program's own TOML form of NaCl solves as the YAML does, to the last bit; a fault in it names
// its line and field.
TEST(DefectSystem, TheTomlFormIsTheYamlsSystem) {
  const DefectSystem toml = ReadDefectFile(kData + "nacl.toml");
  const DefectSystem yaml = ReadDefectFile(kData + "nacl.yaml");
  ASSERT_EQ(toml.species.size(), 2u);
  EXPECT_EQ(toml.species[1].name, "v_Cl");
  for (double T : {300.0, 500.0, 900.0}) {
    const DefectSolution a = SolveDefectSystem(toml, T), b = SolveDefectSystem(yaml, T);
    EXPECT_EQ(a.EF, b.EF) << T;
    EXPECT_EQ(a.stateConcentrations, b.stateConcentrations) << T;
  }
  const std::string head =
      "bandgap = 5\ntemperature = 500\nnelect = 20\nvolume = 46.1\n"
      "dos_file = \"nacl_dos.csv\"\n";
  struct Case {
    std::string text;
    std::string says;
  };
  for (const Case& c :
       {Case{head + "colour = 3\n[[defects]]\nname = \"v\"\nnsites = 1\ncharge_states = []\n",
             "bad.toml, line 6"},
        Case{head + "[[defects]]\nname = \"v\"\nnsites = 1\n"
                    "charge_states = [ { charge = 0, degeneracy = 1 } ]\n",
             "energy"},
        Case{head + "[[defects]]\nname = \"v\"\nnsites = \"one\"\ncharge_states = []\n",
             "bad.toml, line 8"},
        Case{"bandgap = [5\n", "bad.toml, line"}, Case{"bandgap = 5ΐ\n", "bad.toml, line 1"},
        Case{head, "defects"}}) {
    try {
      ReadDefectToml(c.text, "bad.toml", kData);
      ADD_FAILURE() << c.text;
    } catch (const EInvalidModel& error) {
      EXPECT_NE(error.Message().find(c.says), std::string::npos) << error.Message();
    }
  }
}

struct BadFile {
  const char* name;
  const char* yaml;
  const char* says;  // in the message, beside the line
  int line;          // 0: the line is not asked (an alias's)
};

void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.name; }

class DefectFileRefuses : public testing::TestWithParam<BadFile> {};

// Builds the text of the alias case above.
std::string AliasBomb() {
  std::string text =
      "bandgap: 5\ntemperature: 500\nnelect: 20\nvolume: 46.1\n"
      "dos_file: nacl_dos.csv\nx: &one\n  name: v\n  nsites: 1\n  charge_states:\n";
  for (int q = 0; q < 1000; ++q) {
    text += "    " + std::to_string(q) + ": {charge: " + std::to_string(q) + ", energy: 1}\n";
  }
  text += "defect_species: [";
  for (int i = 0; i < 1000; ++i) text += i == 0 ? "*one" : ", *one";
  return text + "]\n";
}
const std::string kAliasBombText = AliasBomb();

TEST_P(DefectFileRefuses, NamingTheLineAndTheField) {
  const BadFile& bad = GetParam();
  try {
    ReadDefectYaml(bad.yaml, "bad.yaml", kData);
    FAIL() << "read";
  } catch (const EInvalidModel& error) {
    const std::string message = error.Message();
    const std::string line =
        bad.line > 0 ? "bad.yaml, line " + std::to_string(bad.line) : "bad.yaml";
    EXPECT_NE(message.find(line), std::string::npos) << message;
    EXPECT_NE(message.find(bad.says), std::string::npos) << message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefectFileRefuses,
    testing::Values(
        BadFile{"gap_not_a_number", "bandgap: wide\n", "bandgap", 1},
        BadFile{"no_dos",
                "bandgap: 5\ntemperature: 500\nnelect: 20\nvolume: 46.1\n"
                "defect_species: []\n",
                "dos", 1},
        BadFile{"edos_of_words",
                "bandgap: 5\ntemperature: 500\nnelect: 20\nvolume: 46.1\ndos: [1, 1]\n"
                "edos: [a, b]\n",
                "edos", 6},
        BadFile{"state_without_energy",
                "bandgap: 5\ntemperature: 500\nnelect: 20\nvolume: 46.1\n"
                "dos_file: nacl_dos.csv\ndefect_species:\n  - name: v\n    nsites: 1\n"
                "    charge_states:\n      0:\n        charge: 0\n        degeneracy: 1\n",
                "energy", 11},
        BadFile{"not_yaml", "bandgap: [5\n", "", 2},
        BadFile{"species_a_word",
                "bandgap: 5\ntemperature: 500\nnelect: 20\nvolume: 46.1\n"
                "dos_file: nacl_dos.csv\ndefect_species:\n  - v_Na\n",
                "name", 7},
        BadFile{"dos_a_map",
                "bandgap: 5\ntemperature: 500\nnelect: 20\nvolume: 46.1\n"
                "dos: {a: 1}\nedos: [1]\n",
                "dos", 5},
        // Aliases of one species of 1,000 states, 1,000 times: refused before they are made.
        BadFile{"aliases_beyond_the_states", kAliasBombText.c_str(), "Too many charge states", 0}),
    [](const testing::TestParamInfo<BadFile>& each) { return std::string(each.param.name); });

TEST(DefectMessages, EveryKindHasBothTextsWithTheSameParameters) {
  for (const MessageKind& kind : kDefectMessages) {
    EXPECT_EQ(MessageParameters(kind.japanese), MessageParameters(kind.english)) << kind.english;
  }
}

}  // namespace
