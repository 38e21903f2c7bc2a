// carrier-sweep's transport: --mobility's columns and --resistivity's conversions.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "cli/sweep_command.h"
#include "sweep_run.h"

namespace {

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream stream(line);
  for (std::string field; std::getline(stream, field, ',');) fields.push_back(field);
  return fields;
}

std::string LastLine(const std::string& text) {
  const std::size_t end = text.find_last_not_of('\n');
  const std::size_t start = text.rfind('\n', end);
  return text.substr(start == std::string::npos ? 0 : start + 1, end - start);
}

// n-type silicon at 300 K with Masetti's mobilities: the columns come last, mu_n as published,
// sigma = e (n mu_n + p mu_p), rho its inverse, R_H = -1 / (e n) and mu_H = mu_n for one carrier.
TEST(MobilityOption, AddsTheTransportColumns) {
  const CommandResult result =
      RunCommand({"--material", "Si", "--mobility", "masetti", "--ND1", "1e17", "--NA1", "0",
                  "--temperatures", "300:300:1", "--format", "csv"});
  ASSERT_EQ(result.status, kExitSuccess) << result.err;
  std::stringstream lines(result.out);
  std::string heading, row;
  std::getline(lines, heading);
  std::getline(lines, row);
  const std::vector<std::string> keys = Fields(heading), values = Fields(row);
  ASSERT_EQ(keys.size(), values.size());
  ASSERT_GE(keys.size(), 6u);
  const std::vector<std::string> last(keys.end() - 6, keys.end());
  EXPECT_EQ(last, (std::vector<std::string>{"mu_n_cm2Vs", "mu_p_cm2Vs", "sigma_S_cm", "rho_ohm_cm",
                                            "RH_cm3C", "muH_cm2Vs"}));
  const auto value = [&](const std::string& key) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] == key) return std::stod(values[i]);
    }
    throw std::runtime_error("no column " + key);
  };
  constexpr double kCharge = 1.602176634e-19;
  EXPECT_NEAR(value("mu_n_cm2Vs"), 721.3, 0.05);
  EXPECT_NEAR(
      value("sigma_S_cm"),
      kCharge * (value("n_cm3") * value("mu_n_cm2Vs") + value("p_cm3") * value("mu_p_cm2Vs")),
      1e-12 * value("sigma_S_cm"));
  EXPECT_DOUBLE_EQ(value("rho_ohm_cm"), 1 / value("sigma_S_cm"));
  EXPECT_NEAR(value("RH_cm3C"), -1 / (kCharge * value("n_cm3")), 1e-9 * std::abs(value("RH_cm3C")));
  EXPECT_NEAR(value("muH_cm2Vs"), value("mu_n_cm2Vs"), 1e-6);
  // The JSON model names the mobility model and the dopant; without --mobility no column is added.
  const CommandResult json =
      RunCommand({"--material", "Si", "--mobility", "arora", "--dopant", "boron", "--format",
                  "json", "--temperatures", "300:300:1"});
  EXPECT_NE(json.out.find("\"mobility\": \"arora\", \"dopant\": \"boron\""), std::string::npos);
  EXPECT_NE(json.out.find("\"muH_cm2Vs\": "), std::string::npos);
  const CommandResult plain =
      RunCommand({"--material", "Si", "--temperatures", "300:300:1", "--format", "csv"});
  EXPECT_EQ(plain.out.find("mu_n"), std::string::npos);
  EXPECT_EQ(RunCommand({"--mobility", "lombardi"}).status, kExitUsage);
  EXPECT_EQ(RunCommand({"--dopant", "antimony"}).status, kExitUsage);
  // The material's own mobilities, of a material that gives none: refused naming it, the fixed
  // model's path as well as the general one's; GaAs gives them.
  for (const char* material : {"default", "Si"}) {
    std::vector<std::string> arguments{"--mobility", "material", "--lang", "en"};
    if (std::string(material) != "default") arguments.insert(arguments.end(), {"--material", "Si"});
    const CommandResult refused = RunCommand(arguments);
    EXPECT_EQ(refused.status, kExitFailure) << material;
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("gives no mobilities"), std::string::npos) << refused.err;
  }
  const CommandResult gaas = RunCommand({"--material", "GaAs", "--mobility", "material",
                                         "--temperatures", "300:300:1", "--format", "csv"});
  EXPECT_EQ(gaas.status, kExitSuccess) << gaas.err;
  EXPECT_NE(gaas.out.find("muH_cm2Vs"), std::string::npos);
}

// The standard's checks: boron 1e15 cm^-3 is 13.31 ohm cm, phosphorus 4.482, as the last line;
// and back from a resistivity to a density.
TEST(ResistivityOption, ConvertsBothWaysAsItsLastLine) {
  struct Case {
    std::vector<std::string> arguments;
    double expected, tolerance;
  };
  for (const Case& c :
       {Case{{"--resistivity-of", "1e15", "--dopant", "boron"}, 13.31, 0.005},
        Case{{"--resistivity-of", "1e15", "--dopant", "phosphorus"}, 4.482, 0.0005},
        Case{{"--resistivity", "13.306", "--dopant", "boron"}, 1e15, 0.02e15},
        Case{{"--resistivity", "4,482", "--dopant", "phosphorus", "--separator", ","},
             1e15,
             0.02e15}}) {
    const CommandResult result = RunCommand(c.arguments);
    ASSERT_EQ(result.status, kExitSuccess) << result.err;
    std::string last = LastLine(result.out);
    for (char& ch : last) ch = ch == ',' ? '.' : ch;
    EXPECT_NEAR(std::stod(last), c.expected, c.tolerance) << c.arguments[0] << ": " << result.out;
    EXPECT_NE(result.out.find("ASTM F723"), std::string::npos);
  }
  // Outside the range, another dopant or no dopant, or with a calculation: refused, nothing out.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--resistivity", "2e4", "--dopant", "boron"},
        std::vector<std::string>{"--resistivity-of", "1e22", "--dopant", "phosphorus"},
        std::vector<std::string>{"--resistivity", "1", "--dopant", "arsenic"},
        std::vector<std::string>{"--resistivity", "x", "--dopant", "boron"}}) {
    const CommandResult result = RunCommand(arguments);
    EXPECT_EQ(result.status, kExitFailure) << arguments[1];
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err, "");
  }
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--resistivity", "1"},
        std::vector<std::string>{"--resistivity", "1", "--dopant", "boron", "--ND1", "1e15"},
        std::vector<std::string>{"--resistivity", "1", "--resistivity-of", "1e15", "--dopant",
                                 "boron"},
        std::vector<std::string>{"--resistivity", "1", "--dopant", "boron", "--format", "csv"}}) {
    EXPECT_EQ(RunCommand(arguments).status, kExitUsage) << arguments.back();
  }
}

// The Hall lab's raw readings (a Hall voltage and van der Pauw's resistances): analysed point by
// point without --fit-params, fitted jointly with them.
TEST(HallLab, AnalysesAndFitsTheRawReadings) {
  const std::string lab = std::string(CARRIER_TEST_DATA) + "/../data/examples/ge_hall_lab.txt";
  const std::vector<std::string> sample{"--data", lab,           "--current", "1mA",    "--field",
                                        "0.5T",   "--thickness", "0.5mm",     "--lang", "en"};
  const CommandResult table = RunCommand(sample);
  ASSERT_EQ(table.status, kExitSuccess) << table.err;
  EXPECT_EQ(table.out.rfind("T[K]\tRH[cm3/C]\t±\tsigma[S/cm]", 0), 0u) << table.out;
  EXPECT_NE(table.out.find("conduction type: p"), std::string::npos);
  const std::size_t gap = table.out.find("Eg = 0.6");
  EXPECT_NE(gap, std::string::npos) << table.out;
  std::vector<std::string> csv = sample;
  csv.insert(csv.end(), {"--format", "csv"});
  const CommandResult rows = RunCommand(csv);
  EXPECT_EQ(
      rows.out.rfind("T_K,RH_cm3C,RH_err,sigma_S_cm,sigma_err,rho_ohm_cm,rho_err,nH_cm3,nH_err,"
                     "muH_cm2Vs,muH_err\n20,",
                     0),
      0u)
      << rows.out.substr(0, 200);
  // Without the conductivity its columns stay empty.
  const CommandResult bare =
      RunCommand({"--data", std::string(CARRIER_TEST_DATA) + "/../data/examples/ge_hall.txt",
                  "--format", "csv"});
  EXPECT_NE(bare.out.find("\n8,2142400000,21424000,,,,,"), std::string::npos)
      << bare.out.substr(0, 300);
  // The joint fit: both dopings and the mobilities' power laws near the truth they were made with.
  std::vector<std::string> fit = sample;
  fit.insert(fit.end(), {"--material",  "Ge",           "--statistics",
                         "fermi-dirac", "--dEA1",       "11",
                         "--NA1",       "3e15",         "--gA",
                         "4",           "--dED1",       "12",
                         "--ND1",       "5e13",         "--gD",
                         "2",           "--fit-params", "NA1,ND1,mu_n300,k_n,mu_p300,k_p",
                         "--format",    "json"});
  const CommandResult joint = RunCommand(fit);
  ASSERT_EQ(joint.status, kExitSuccess) << joint.err;
  for (const char* expected :
       {"\"name\": \"mu_p300\", \"unit\": \"cm2/Vs\", \"value\": 190",
        "\"name\": \"k_p\", \"unit\": \"\", \"value\": 2.33", "\"data_sigma_S_cm\": "}) {
    EXPECT_NE(joint.out.find(expected), std::string::npos) << expected << "\n"
                                                           << joint.out.substr(0, 600);
  }
  // Refused: --intrinsic-from with a fit, the mobilities without the conductivity.
  std::vector<std::string> both = fit;
  both.insert(both.end(), {"--intrinsic-from", "400"});
  EXPECT_EQ(RunCommand(both).status, kExitUsage);
  EXPECT_EQ(RunCommand({"--data", std::string(CARRIER_TEST_DATA) + "/../data/examples/ge_hall.txt",
                        "--material", "Ge", "--fit-params", "NA1,mu_n300"})
                .status,
            kExitFailure);
}

}  // namespace
