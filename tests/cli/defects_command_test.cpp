// carrier-sweep --defects: a defect system's file solved at its temperature or over a grid.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/sweep_command.h"
#include "sweep_run.h"

namespace {

// Runs the command on a defect file through RunCommand and checks its exit status, its output and
// its error text. The output tests split the text with Lines and compare the header and the start
// of a row, which leaves the last digits of the solved numbers free. Refusals are told apart by
// status: kExitUsage for options that do not go together, kExitFailure for a bad value or a file
// that cannot be read.
const std::string kNacl = std::string(CARRIER_TEST_DATA) + "/defects/data/nacl.yaml";

// A line counts once its newline is found, so an unterminated tail is dropped: "a\nb" gives one
// line. The size checks below therefore also need the last row to end in a newline.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

TEST(DefectsCommand, PrintsTheSolvedSystemInEachFormat) {
  const CommandResult csv = RunCommand({"--defects", kNacl, "--format", "csv"});
  ASSERT_EQ(csv.status, kExitSuccess) << csv.err;
  const std::vector<std::string> lines = Lines(csv.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0],
            "T_K,EF_eV,n_cm3,p_cm3,v_Na_cm3,v_Na(0)_cm3,v_Na(-1)_cm3,v_Cl_cm3,v_Cl(0)_cm3,"
            "v_Cl(+1)_cm3");
  // rfind from position 0 can match at the start alone, which makes this a prefix test.
  EXPECT_EQ(lines[1].rfind("500,1.5", 0), 0u) << lines[1];
  // Over a grid: a row a temperature.
  const CommandResult grid =
      RunCommand({"--defects", kNacl, "--temperatures", "300:900:100", "--format", "csv"});
  ASSERT_EQ(grid.status, kExitSuccess) << grid.err;
  // 300 to 900 in steps of 100 makes 7 rows, and the header is the eighth line.
  EXPECT_EQ(Lines(grid.out).size(), 8u);
  const CommandResult json = RunCommand({"--defects", kNacl, "--format", "json"});
  EXPECT_NE(json.out.find("\"v_Cl(+1)_cm3\": 19793"), std::string::npos) << json.out;
  const CommandResult table = RunCommand({"--defects", kNacl});
  EXPECT_EQ(Lines(table.out).at(0).rfind("T[K]\tEF[eV]\tn[cm-3]\tp[cm-3]\tv_Na[cm-3]", 0), 0u);
}

TEST(DefectsCommand, RefusesWhatDoesNotGoAndFilesThatCannotBeRead) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--defects", kNacl, "--ND1", "1e15"},
        std::vector<std::string>{"--defects", kNacl, "--material", "Si"},
        std::vector<std::string>{"--defects", kNacl, "--scan", "ND1=log:1e15:1e16:2"}}) {
    const CommandResult result = RunCommand(arguments);
    EXPECT_EQ(result.status, kExitUsage) << arguments.back();
    EXPECT_EQ(result.out, "");
  }
  // A dopant's concentration scanned: its column first, its total frozen at each value.
  const std::string gasb = std::string(CARRIER_TEST_DATA) + "/defects/data/gasb/gasb.yaml";
  const CommandResult scan = RunCommand({"--defects", gasb, "--scan-defect", "V_Ga=log:1e15:1e19:5",
                                         "--temperature", "300", "--format", "csv"});
  ASSERT_EQ(scan.status, kExitSuccess) << scan.err;
  const std::vector<std::string> scanned = Lines(scan.out);
  // Five logarithmic points from 1e15 to 1e19 lie a decade apart, so with the header there are 6
  // lines and scanned[3] is the third value, 1e17.
  ASSERT_EQ(scanned.size(), 6u);
  EXPECT_EQ(scanned[0].rfind("V_Ga_fixed_cm3,T_K,EF_eV,", 0), 0u) << scanned[0];
  EXPECT_EQ(scanned[3].rfind("1e+17,300,", 0), 0u) << scanned[3];
  // An unknown name, an unknown spacing and a logarithmic range from 0.
  for (const char* bad : {"X=log:1e15:1e19:5", "V_Ga=cubic:1:2:3", "V_Ga=log:0:1e19:5"}) {
    EXPECT_EQ(RunCommand({"--defects", gasb, "--scan-defect", bad}).status, kExitFailure) << bad;
  }
  const CommandResult quenchAlone = RunCommand({"--quench-from", "1000"});
  EXPECT_EQ(quenchAlone.status, kExitUsage);
  const CommandResult quenched =
      RunCommand({"--defects", kNacl, "--quench-from", "900", "--format", "csv"});
  EXPECT_EQ(quenched.status, kExitSuccess) << quenched.err;
  const CommandResult missing = RunCommand({"--defects", kNacl + ".missing"});
  EXPECT_EQ(missing.status, kExitFailure);
  EXPECT_EQ(missing.out, "");
  // The message must name the file that was asked for.
  EXPECT_NE(missing.err.find(".missing"), std::string::npos) << missing.err;
}

}  // namespace
