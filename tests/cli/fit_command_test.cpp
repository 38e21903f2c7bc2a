// carrier-sweep --data: the fit from the command line, its report and its errors.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "number_texts/number_format.h"
#include "sweep_run.h"

namespace {

// Fits the model to data that the command itself made, so the right answer is known beforehand.
// SetUp runs a temperature sweep at known parameters and writes its T and n columns to a file; Fit
// gives the arguments of a fit that starts from other values, and the tests add their own options
// to them. They check the report in each format, and that wrong combinations of options exit with
// another status than bad values and files. The folder and the data file last for one test.
class FitCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folder. Tests
    // within one process use the same name in turn, since TearDown removes the folder.
    folder_ =
        std::filesystem::temp_directory_path() / ("fit_command_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    // The model's own n (Si, 45 meV, 1e16 with gD = 2, 1e14 acceptors) at 12 temperatures.
    std::istringstream rows(RunCommand({"--material", "Si-constant-masses", "--gD", "2", "--gA",
                                        "4", "--dED1", "45", "--ND1", "1e16", "--NA1", "1e14",
                                        "--temperatures", "inverse:30:400:12", "--format", "csv"})
                                .out);
    // These two lines, a comment and the column names, come before the data;
    // StartedAtItsOwnOptimumConverges skips exactly two.
    std::string line, text = "# T, n\nT_K\tn_cm3\n";
    std::getline(rows, line);
    while (std::getline(rows, line)) {
      std::istringstream fields(line);
      // EF is read just to get past the second column. T and n are copied as text, so no digit is
      // lost on the way to the file.
      std::string T, EF, n;
      std::getline(fields, T, ',');
      std::getline(fields, EF, ',');
      std::getline(fields, n, ',');
      text += T + '\t' + n + '\n';
    }
    data_ = File("data.txt", text);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // The stream is a temporary that closes at the end of its statement, so the content is on disk
  // before the path is returned. A file of the same name is overwritten.
  std::string File(const std::string& name, const std::string& content) const {
    const std::string path = (folder_ / name).string();
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  // The start is off the values behind the data: 50 for 45 meV, 2e16 for 1e16 and 3e14 for 1e14.
  // The degeneracies 2 and 4 are the ones the data were made with, so a fit of the three others
  // can reach the data exactly.
  std::vector<std::string> Fit(std::vector<std::string> more) const {
    std::vector<std::string> arguments = {"--material", "Si-constant-masses",
                                          "--gD",       "2",
                                          "--gA",       "4",
                                          "--dED1",     "50",
                                          "--ND1",      "2e16",
                                          "--NA1",      "3e14"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
  }

  std::filesystem::path folder_;
  std::string data_;
};

TEST_F(FitCommand, PrintsTheReportInEachFormat) {
  // The parameter list may be separated by commas or semicolons, with spaces after them.
  const CommandResult table = RunCommand(Fit({"--data", data_, "--fit-params", "dED1, ND1;NA1"}));
  ASSERT_EQ(table.status, kExitSuccess) << table.err;
  EXPECT_EQ(table.out.rfind("パラメータ\t値\t標準誤差\t単位\ndED1\t45.00000\t", 0), 0u)
      << table.out;
  EXPECT_NE(table.out.find("\nND1\t1.00000E+16\t"), std::string::npos) << table.out;
  // 12 points less 3 fitted parameters leave 9 degrees of freedom.
  EXPECT_NE(table.out.find("\n自由度\t9\n"), std::string::npos) << table.out;

  const CommandResult json =
      RunCommand(Fit({"--data", data_, "--fit-params", "dED1,ND1,NA1", "--format", "json"}));
  ASSERT_EQ(json.status, kExitSuccess) << json.err;
  EXPECT_EQ(json.out.rfind("{\"fit\": {\"converged\": true, \"iterations\": ", 0), 0u);
  EXPECT_NE(json.out.find("\"dof\": 9, \"rms_log_residual\": "), std::string::npos);
  const std::string dED1 = "{\"name\": \"dED1\", \"unit\": \"meV\", \"value\": ";
  const std::size_t value = json.out.find(dED1);
  ASSERT_NE(value, std::string::npos) << json.out;
  // The 30 characters may run on into the next field; stod stops at the first one that cannot
  // belong to the number.
  EXPECT_NEAR(std::stod(json.out.substr(value + dED1.size(), 30)), 45, 1e-6) << json.out;
  EXPECT_NE(json.out.find("\"correlation\": [[1, "), std::string::npos);
  EXPECT_NE(json.out.find("\n \"model\": {\"material\": \"Si-constant-masses\""),
            std::string::npos);
  EXPECT_EQ(std::count(json.out.begin(), json.out.end(), '\n'), 16);  // fit, model, 12 rows, ], end

  const CommandResult csv =
      RunCommand(Fit({"--data", data_, "--fit-params", "ND1", "--format", "csv"}));
  ASSERT_EQ(csv.status, kExitSuccess) << csv.err;
  EXPECT_EQ(csv.out.rfind("T_K,data_cm3,model_cm3,residual\n30,", 0), 0u) << csv.out;
  // The header and 12 rows.
  EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 13);
}

// --data alone analyses Hall data point by point; densities it sends to --fit-params.
TEST_F(FitCommand, DensitiesWithoutParametersAskForThem) {
  const CommandResult result = RunCommand(Fit({"--data", data_, "--lang", "en"}));
  // A failure and not a usage error: the options are in order, and it is the file's columns that
  // call for parameters.
  EXPECT_EQ(result.status, kExitFailure);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find("fit densities with --fit-params"), std::string::npos) << result.err;
}

TEST_F(FitCommand, UsageErrorsExitTwo) {
  // Parameter names are case-sensitive, which rules out Nd1, and ND2 has no second donor in Fit to
  // belong to. The fit's own options need --data, and --open does not go with it.
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           Fit({"--data", data_, "--fit-params", "Nd1"}),
           Fit({"--data", data_, "--fit-params", "ND2"}),
           Fit({"--fit-params", "ND1"}),
           Fit({"--fit-start", "data"}),
           Fit({"--fit-start", "given"}),
           Fit({"--data", data_, "--fit-params", "ND1", "--fit-start", "guess"}),
           {"--open", data_, "--data", data_, "--fit-params", "ND1"},
           // --save writes the temperature table, which a fit or a scan does not make
           Fit({"--data", data_, "--fit-params", "ND1", "--save", File("saved.txt", "")}),
           {"--scan", "ND1=log:1e15:1e17:3", "--save", File("saved.txt", "")}}) {
    const CommandResult result = RunCommand(arguments);
    EXPECT_EQ(result.status, kExitUsage) << result.err;
    EXPECT_NE(result.err.find("使い方"), std::string::npos);
    EXPECT_EQ(result.out, "");
  }
}

// The messages and the help that list the fit's settings and parameters name each of them.
TEST_F(FitCommand, MessagesNameTheFitsSettingsAndParameters) {
  for (const auto& [arguments, said] :
       std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"--hall-factor", "2"},
            "--fit-params, --fit-start と --hall-factor は --data と使います\n"},
           {{"--hall-factor", "2", "--lang", "en"},
            "--fit-params, --fit-start and --hall-factor go with --data\n"},
           {{"--help", "--lang", "en"},
            "the parameters fitted to the measured data: dED1, ND1, dEA1, NA1, dED2, ..., Eg0, rH, "
            "b, mu_n300, k_n, mu_p300, k_p (separated by \",\" or \";\")\n"},
           {{"--data", data_, "--fit-params", "ND1", "--hall-factor", "-1", "--lang", "en"},
            "The Hall factor r_H must be positive: -1"},
           {{"--data", data_, "--fit-params", "ND1", "--hall-factor", "0"},
            "ホール因子 r_H は正の値にしてください: 0"}}) {
    const CommandResult result = RunCommand(arguments);
    // Help and error messages need not come out on the same stream, so both are searched at once.
    EXPECT_NE((result.out + result.err).find(said), std::string::npos) << result.out << result.err;
  }
}

// Options these data do not use are named, and the fit goes on.
TEST_F(FitCommand, NamesTheOptionsTheDataLeaveUnused) {
  const CommandResult result = RunCommand(Fit({"--data", data_, "--fit-params", "ND1", "--current",
                                               "1mA", "--mobility-ratio", "2", "--lang", "en"}));
  EXPECT_EQ(result.status, kExitSuccess) << result.err;
  EXPECT_NE(result.err.find("--current is not used: it goes with Hall voltages (VH_V, VH_mV), a "
                            "sample's voltage (Vsample_V) or van der Pauw's resistances\n"),
            std::string::npos)
      << result.err;
  EXPECT_NE(result.err.find("--mobility-ratio is not used: it goes with Hall coefficients only\n"),
            std::string::npos)
      << result.err;
  // An option that was not given must not be named.
  EXPECT_EQ(result.err.find("--field"), std::string::npos) << result.err;
}

// A file that cannot be fitted: one line on standard error, exit 1, nothing printed.
TEST_F(FitCommand, BadFilesExitOneNamingTheProblem) {
  const std::string fifo = (folder_ / "fifo").string();
  // Opening a FIFO that nobody writes to blocks the reader, so the command has to notice that it
  // is no regular file, or this test would hang.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const auto& [path, named] : std::vector<std::pair<std::string, std::string>>{
           {File("column.txt", "T_K\tsigma_rel\n30\t0.1\n"), "n_cm3"},
           {File("negative.txt", "30 1e12\n40 -1e13\n50 1e14\n60 1e15\n"), "2 行目"},
           {File("text.txt", "30 1e12\n40 1e13\n50 lots\n60 1e15\n"), "3 行目"},
           {File("empty.txt", ""), "測定点がありません"},
           {fifo, "通常のファイルではありません"},
           {File("few.txt", "30 1e12\n40 1e13\n50 1e14\n"), "4 点以上"},
           {(folder_ / "none.txt").string(), "none.txt"}}) {
    const CommandResult result = RunCommand(Fit({"--data", path, "--fit-params", "dED1,ND1,NA1"}));
    EXPECT_EQ(result.status, kExitFailure) << named;
    EXPECT_NE(result.err.find(named), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  }
  const CommandResult hall =
      RunCommand(Fit({"--data", data_, "--fit-params", "ND1", "--hall-factor", "-1"}));
  EXPECT_EQ(hall.status, kExitFailure);
  EXPECT_NE(hall.err.find("r_H"), std::string::npos) << hall.err;
}

// Started at its own fitted values, every digit of them as the JSON report gives them, a fit
// converges at once and exits 0 (GSL finds no step that lowers chi2 there).
TEST_F(FitCommand, StartedAtItsOwnOptimumConverges) {
  std::ifstream exact(data_);
  std::string line, noisy;
  for (int i = 0; std::getline(exact, line); ++i) {
    const std::size_t tab = line.find('\t');
    if (i < 2 || tab == std::string::npos) {
      noisy += line + '\n';
      continue;
    }
    // The first data row has i = 2 and is raised by 3 %, the next lowered by 3 %, and so on. The
    // smooth model cannot follow this, so chi2 stays above zero at the optimum.
    const double n = std::stod(line.substr(tab + 1)) * (i % 2 == 0 ? 1.03 : 0.97);
    noisy += line.substr(0, tab) + '\t' + ShortestText(n) + '\n';
  }
  const std::string data = File("noisy.txt", noisy);
  const CommandResult first =
      RunCommand(Fit({"--data", data, "--fit-params", "dED1,ND1,NA1", "--format", "json"}));
  ASSERT_EQ(first.status, kExitSuccess) << first.err;
  // Fit is not used here, because it would give dED1, ND1 and NA1 a first time with its own start
  // values.
  std::vector<std::string> start = {"--material", "Si-constant-masses", "--gD", "2", "--gA", "4"};
  for (const std::string name : {"dED1", "ND1", "NA1"}) {
    const std::string key = "{\"name\": \"" + name + "\", \"unit\": ";
    // The inner find locates the parameter's entry and the outer one the first value after it. If
    // the entry is absent, the outer search starts at npos and fails too, which the assertion
    // catches.
    const std::size_t at = first.out.find("\"value\": ", first.out.find(key));
    ASSERT_NE(at, std::string::npos) << first.out;
    // 9 is the length of the key with its quotes, colon and space. The number runs to the next
    // comma and is passed on as text, so the second fit starts from every digit reported.
    const std::size_t from = at + 9, to = first.out.find(',', from);
    start.insert(start.end(), {"--" + name, first.out.substr(from, to - from)});
  }
  start.insert(start.end(), {"--data", data, "--fit-params", "dED1,ND1,NA1", "--format", "json"});
  const CommandResult again = RunCommand(start);
  EXPECT_EQ(again.status, kExitSuccess) << again.err;
  EXPECT_EQ(again.out.rfind("{\"fit\": {\"converged\": true, ", 0), 0u) << again.out;
}

}  // namespace
