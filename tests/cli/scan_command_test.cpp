// carrier-sweep --scan: one input over a range at one temperature.
#include <gtest/gtest.h>

#include <algorithm>

#include "sweep_run.h"

namespace {

// Runs one scan as CSV and as JSON from the same arguments, then a second scan as the default
// table.
TEST(ScanCommand, PrintsOneRowPerValueInEachFormat) {
  const std::vector<std::string> scan = {"--scan", "ND1=log:1e15:1e20:110", "--temperature",
                                         "300", "--material", "Si-constant-masses", "--statistics", "fermi-dirac",
                                         "--NA1", "0", "--ionization", "complete"};
  std::vector<std::string> csv = scan;
  csv.insert(csv.end(), {"--format", "csv"});
  const CommandResult rows = RunCommand(csv);
  ASSERT_EQ(rows.status, kExitSuccess) << rows.err;
  EXPECT_EQ(rows.out.rfind("ND1_cm3,T_K,EF_eV,n_cm3,p_cm3,", 0), 0u);
  // 110 values and the header.
  EXPECT_EQ(std::count(rows.out.begin(), rows.out.end(), '\n'), 111);
  // The scanned value leads the row and the one temperature follows it.
  EXPECT_NE(rows.out.find("\n1e+15,300,"), std::string::npos);

  std::vector<std::string> json = scan;
  json.insert(json.end(), {"--format", "json"});
  const CommandResult object = RunCommand(json);
  ASSERT_EQ(object.status, kExitSuccess) << object.err;
  // The report repeats the range with its unit and the temperature, so the object can be read
  // without the command line.
  EXPECT_EQ(object.out.rfind("{\"scan\": {\"name\": \"ND1\", \"unit\": \"cm-3\", \"kind\": \"log\", "
                             "\"from\": 1e+15, \"to\": 1e+20, \"count\": 110, \"temperature_K\": 300}",
                             0),
            0u);
  EXPECT_NE(object.out.find("{\"ND1_cm3\": 1e+15, \"T_K\": 300, "), std::string::npos);

  // The range gives 20, 40 and 60 meV, and no --temperature is named. The scanned input takes the
  // first column, where the other formats put it too.
  const CommandResult table = RunCommand({"--scan", "dED1=lin:20:60:3", "--gD", "2"});
  ASSERT_EQ(table.status, kExitSuccess) << table.err;
  EXPECT_EQ(table.out.rfind("dED1[meV]\tEF[eV]\tn[cm-3]\tp[cm-3]\n20.00000\t", 0), 0u)
      << table.out;
}

TEST(ScanCommand, UsageErrorsExitTwo) {
  // The cases are an unknown name, a count of 1, a logarithmic range from 0, an input that is not
  // set, a scan together with a temperature grid, and --temperature without a scan.
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"--scan", "Nd1=lin:1:2:3"},
           {"--scan", "ND1=lin:1e15:1e16:1"},
           {"--scan", "ND1=log:0:1e16:3"},
           {"--scan", "ND2=lin:1e15:1e16:3"},
           {"--scan", "ND1=lin:1e15:1e16:3", "--temperatures", "10:20:1"},
           {"--temperature", "300"}}) {
    const CommandResult result = RunCommand(arguments);
    EXPECT_EQ(result.status, kExitUsage) << result.err;
    EXPECT_NE(result.err.find("使い方"), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  }
  // The range itself is well formed, so this is no usage error. Its first value, -1e16, is what
  // fails, and the message must name it.
  const CommandResult negative = RunCommand({"--scan", "ND1=lin:-1e16:1e16:3", "--gD", "2"});
  EXPECT_EQ(negative.status, kExitFailure);
  EXPECT_NE(negative.err.find("ND1 = -1e+16"), std::string::npos) << negative.err;
  // A temperature out of range is the scan's own fault, not that of its first value.
  const CommandResult frozen = RunCommand({"--scan", "ND1=log:1e10:1e12:3", "--temperature", "0"});
  EXPECT_EQ(frozen.status, kExitFailure);
  // npos is wanted here: the message must not blame a value of ND1.
  EXPECT_EQ(frozen.err.find("ND1 ="), std::string::npos) << frozen.err;
  EXPECT_NE(frozen.err.find(": 0"), std::string::npos) << frozen.err;
}

}  // namespace
