// The physics options of carrier-sweep: materials of the user's, the constant sets, complete
// ionization and the temperature grids.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "sweep_run.h"

namespace {

// Checks the options that set the physics by running the command and reading its text. CsvRows
// cuts a table into rows of fields, header first, so that a test can compare a field as text or
// turn it into a number and allow a tolerance. Several tests reach one model by two routes, such
// as a materials file and the flags, and ask for identical output. Wrong combinations of options
// must give kExitUsage, bad values and files kExitFailure. With builds argument lists from a base,
// and TemporaryFolder holds input files for some of the tests.
std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    rows.emplace_back();
    std::istringstream fields(line);
    // A comma at the very end adds no empty field: "1,2," gives two fields. An empty line gives a
    // row without fields, so indexing a row relies on the table's shape.
    for (std::string field; std::getline(fields, field, ',');) rows.back().push_back(field);
  }
  return rows;
}

// A folder for one test, deleted with all it holds when the object goes out of scope, also when an
// ASSERT leaves the test early. Keep it as a local variable and do not copy it: each copy's
// destructor would delete the same folder.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    // mkdtemp writes the folder's name over the six X in place, so this must be a writable array
    // and not a pointer to a literal.
    char name[] = "/tmp/physics_options_XXXXXX";
    path_ = ::mkdtemp(name);
  }
  ~TemporaryFolder() { std::system(("rm -rf '" + path_ + "'").c_str()); }
  // Binary mode keeps the bytes as given, which the cases with "\r\n" and a NUL depend on. The
  // file is closed before the path is returned.
  std::string File(const std::string& name, const std::string& content) const {
    const std::string path = path_ + "/" + name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  // Makes the name and creates nothing, so it also serves for a file that must be absent and for
  // the FIFO.
  std::string Path(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Describes the bands by the masses --me and --mh; adding --Nc300 and --Nv300 to it gives two
// descriptions at once, which is one of the usage errors below.
const std::vector<std::string> kCustomSilicon = {"--material", "custom",  "--Eg0",  "1.1695",
                                                 "--alpha",    "4.73e-4", "--beta", "636",
                                                 "--me",       "1.08",    "--mh",   "0.55"};

// The first list is taken by value, so a shared base such as kCustomSilicon stays unchanged. The
// additions go last and may repeat an option: kCustomSilicon with --beta -20 holds --beta twice.
std::vector<std::string> With(std::vector<std::string> first,
                              const std::vector<std::string>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

// How options combine is a usage error, exit 2, named in one line before the usage.
TEST(PhysicsOptions, CombinationsThatDoNotGoAreUsageErrors) {
  // A custom material needs Eg0 and one full pair, either me and mh or Nc300 and Nv300. The cases
  // leave out one of these at a time, then give both pairs. The others use custom figures without
  // the custom material, give the temperatures twice, or misspell a grid.
  for (const auto& [arguments, named] :
       std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"--alpha", "1e-4"}, "--material custom"},
           {{"--material", "Si-constant-masses", "--me", "1"}, "--material custom"},
           {{"--material", "custom", "--me", "1", "--mh", "1"}, "--Eg0"},
           {{"--material", "custom", "--Eg0", "1"}, "--me"},
           {{"--material", "custom", "--Eg0", "1", "--me", "1"}, "--mh"},
           {{"--material", "custom", "--Eg0", "1", "--Nv300", "1e19"}, "--Nc300"},
           {With(kCustomSilicon, {"--Nc300", "1e19", "--Nv300", "1e19"}), "--Nc300"},
           {{"--temperatures", "10:20:1", "--temperature-list", "f"}, "--temperature-list"},
           {{"--temperatures", "log:10:20"}, "log:FROM:TO:COUNT"},
           {{"--temperatures", "cubic:10:20:5"}, "inverse:FROM:TO:COUNT"}}) {
    const CommandResult result = RunCommand(arguments);
    EXPECT_EQ(result.status, kExitUsage) << named;
    EXPECT_EQ(result.err.rfind("carrier-sweep: ", 0), 0u) << result.err;
    // The search stops at the first newline, because the usage text that follows can contain the
    // option's name whatever the message says.
    EXPECT_NE(result.err.substr(0, result.err.find('\n')).find(named), std::string::npos)
        << result.err;
    EXPECT_EQ(result.out, "");
  }
}

// Values no model can take: an error naming the value, no table.
TEST(PhysicsOptions, BadValuesAreErrorsNamingThem) {
  TemporaryFolder folder;
  const std::string fifo = folder.Path("fifo");
  // Reading a FIFO without a writer would wait for ever, so the command must find out that it is
  // not a regular file before it opens it to read.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const auto& [arguments, named] :
       std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"--material", "custom", "--Eg0", "-1", "--me", "1", "--mh", "1"}, "Eg0"},
           {{"--material", "custom", "--Eg0", "1", "--me", "0", "--mh", "1"}, "me"},
           {{"--material", "custom", "--Eg0", "1", "--Nc300", "0", "--Nv300", "1e19"}, "Nc300"},
           {{"--material", "custom", "--Eg0", "1", "--Nc300", "1e19", "--Nv300", "-1"}, "Nv300"},
           {With(kCustomSilicon, {"--beta", "-20"}), "beta"},
           {{"--constants", "si"}, "codata, fixed"},
           {{"--ionization", "partial"}, "incomplete, complete"},
           {{"--temperatures", "log:10:100:1"}, "2 以上"},
           {{"--temperatures", "inverse:10:100:2.5"}, "2.5"},
           {{"--temperatures", "log:100:100:5"}, "最初の温度 100"},
           {{"--temperatures", "inverse:0:100:5"}, "最初の温度"},
           {{"--temperatures", "log:1:100:200000"}, "多すぎます"},
           {{"--temperature-list", folder.Path("none")}, "none"},
           {{"--temperature-list", folder.File("empty", "# nothing\n\n")}, "温度がありません"},
           {{"--temperature-list", fifo}, "通常のファイルではありません"},
           {{"--temperature-list", folder.File("binary", std::string("300\n\0\1", 6))},
            "テキストのファイルではありません"},
           {{"--temperature-list", folder.File("bad", "300\n# 77 K\n77 K\n")}, "3 行目"}}) {
    const CommandResult result = RunCommand(With({"--gD", "2"}, arguments));
    EXPECT_EQ(result.status, kExitFailure) << named;
    EXPECT_NE(result.err.find(named), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  }
}

TEST(PhysicsOptions, TemperatureListKeepsTheOrderGiven) {
  TemporaryFolder folder;
  // The list mixes what the reader has to accept: comments on their own line or after a number, a
  // blank line, spaces around a number, "\r\n", an exponent and a last line without a newline.
  const std::string list =
      folder.File("list",
                  "# Hall measurement temperatures\n300\n77 # liquid nitrogen\n\n4.2\n 150 \r\n"
                  "1e3\n20\n35.5");
  const CommandResult result =
      RunCommand({"--gD", "2", "--temperature-list", list, "--format", "csv"});
  ASSERT_EQ(result.status, kExitSuccess) << result.err;
  const auto rows = CsvRows(result.out);
  // Seven temperatures and the header.
  ASSERT_EQ(rows.size(), 8u);
  std::vector<std::string> temperatures;
  for (std::size_t i = 1; i < rows.size(); ++i) temperatures.push_back(rows[i][0]);
  // The order is neither rising nor falling, so sorting the list would fail here. 1e3 comes back
  // as 1000, since the number is printed anew.
  EXPECT_EQ(temperatures,
            (std::vector<std::string>{"300", "77", "4.2", "150", "1000", "20", "35.5"}));
}

TEST(PhysicsOptions, InverseGridIsUniformInOneOverT) {
  const CommandResult result = RunCommand({"--material", "Si-constant-masses", "--temperatures",
                                           "inverse:20:1000:100", "--format", "csv"});
  ASSERT_EQ(result.status, kExitSuccess) << result.err;
  const auto rows = CsvRows(result.out);
  ASSERT_EQ(rows.size(), 101u);
  // The ends are compared as text, so they must be the given numbers without a rounding error from
  // inverting twice.
  EXPECT_EQ(rows[1][0], "20");
  EXPECT_EQ(rows[100][0], "1000");
  // 1000/T runs from 50 to 1 over 99 steps, so the spacing is 49/99, about 0.495. The first step
  // sets the measure for the rest.
  const double spacing = 1000 / std::stod(rows[1][0]) - 1000 / std::stod(rows[2][0]);
  for (std::size_t i = 2; i < rows.size(); ++i) {
    const double step = 1000 / std::stod(rows[i - 1][0]) - 1000 / std::stod(rows[i][0]);
    EXPECT_NEAR(step / spacing, 1, 1e-12) << rows[i][0];
  }
}

// With the fixed constants a preset gives what it gave before the CODATA values came in,
// recorded from the program of then: the gap to the last digit, and what the root finder gives
// within its tolerance (1e-13 eV; the finder has since changed to Newton's method).
TEST(PhysicsOptions, FixedConstantsKeepTheFormerPresetOutput) {
  // The gap follows Eg0 - alpha T^2 / (T + beta): at 300 K, 1.17 - 4.73e-4 * 90000 / 936 =
  // 1.12452. The rows are also neutral, with n + Nminus = p + Nplus: at 500 K both sides come to
  // about 1.09996e16.
  const std::string former =
      "T_K,EF_eV,n_cm3,p_cm3,Eg_eV,ni_cm3,Nplus_cm3,Nminus_cm3\n"
      "100,1.1076915955081619,9403835777265986,5.01739814485774e-38,1.1635733695652173,"
      "2.1727444652315158e-11,9403845777265894,10000000000.000004\n"
      "200,1.0202673538290723,10923458156933354,1.898709613256734e-07,1.1473684210526316,"
      "45546.74434766955,10923468156933448,10000000000.000004\n"
      "300,0.9182825379710922,10980654460579318,6752.0456774395525,1.1245192307692307,"
      "8611088600.55474,10980664460572444,9999999999.999968\n"
      "400,0.8071310220921237,10991460073374920,1887123651.7383142,1.096949806949807,"
      "4554544245836.895,10991468186251274,9999999997.521915\n"
      "500,0.6892473921794038,10999558380444608,4409817733299.894,1.065906690140845,"
      "220246747162947.03,10995158562708116,9999996808.945164\n";
  // Nplus goes well past the 1e15 given here, up to 1.0995e16, so this donor stands beside the
  // default one and does not replace it.
  const std::vector<std::string> arguments = {
      "--material", "Si-constant-masses", "--statistics", "fermi-dirac", "--donor",
      "45:1e15:2",  "--temperatures",     "100:500:100",  "--format",    "csv"};
  const CommandResult fixed = RunCommand(With(arguments, {"--constants", "fixed"}));
  ASSERT_EQ(fixed.status, kExitSuccess) << fixed.err;
  const auto got = CsvRows(fixed.out), want = CsvRows(former);
  // The loop below indexes got by the rows of want, so a difference in size has to stop the test
  // first.
  ASSERT_EQ(got.size(), want.size());
  // Just the eight recorded columns are compared, so columns to the right of them do not break the
  // test.
  EXPECT_EQ(std::vector<std::string>(got[0].begin(), got[0].begin() + 8), want[0]);
  for (std::size_t r = 1; r < want.size(); ++r) {
    EXPECT_EQ(got[r][0], want[r][0]);                                               // T
    EXPECT_EQ(got[r][4], want[r][4]);                                               // Eg
    EXPECT_NEAR(std::stod(got[r][1]), std::stod(want[r][1]), 1e-13) << want[r][0];  // EF
    // The columns n, p, ni, Nplus and Nminus run from about 1e-38 to 1e16, so they are compared by
    // their ratio; an absolute tolerance would be meaningless at one end or the other.
    for (std::size_t c : {2u, 3u, 5u, 6u, 7u}) {
      EXPECT_NEAR(std::stod(got[r][c]) / std::stod(want[r][c]), 1, 1e-12) << want[r][0];
    }
  }
  // The CODATA values, the default for Si, move the densities.
  const CommandResult codata = RunCommand(arguments);
  // Row 3, column 3 is p at 300 K, 6752 with the fixed constants. It goes roughly as ni^2/n, so it
  // shows a change in ni clearly.
  EXPECT_NE(CsvRows(codata.out)[3][3], CsvRows(fixed.out)[3][3]);
  EXPECT_EQ(RunCommand(With(arguments, {"--constants", "codata"})).out, codata.out);
}

// The default material with the CODATA constants is not the fixed model: it takes the general
// solver, and the JSON names what it used.
TEST(PhysicsOptions, JsonNamesTheMaterialConstantsAndIonization) {
  const CommandResult json =
      RunCommand(With(kCustomSilicon, {"--constants", "fixed", "--ionization", "complete",
                                       "--temperatures", "log:40:1000:3", "--format", "json"}));
  ASSERT_EQ(json.status, kExitSuccess) << json.err;
  // Matching from position 0 fixes the order of the keys as well as the values. Numbers are
  // printed anew: 4.73e-4 becomes 0.000473.
  EXPECT_EQ(json.out.rfind("{\"model\": {\"material\": \"custom\", \"Eg0_eV\": 1.1695, "
                           "\"alpha_eV_per_K\": 0.000473, \"beta_K\": 636, \"me\": 1.08, "
                           "\"mh\": 0.55, \"statistics\": \"boltzmann\", \"constants\": "
                           "\"fixed\", \"ionization\": \"complete\"",
                           0),
            0u)
      << json.out;
  EXPECT_NE(json.out.find("\"temperatures\": {\"kind\": \"log\", \"from\": 40, \"to\": 1000, "
                          "\"count\": 3}"),
            std::string::npos);
  EXPECT_NE(json.out.find("\"fD\": [1], \"fA\": [1]}"), std::string::npos);
  const CommandResult fixedDefault = RunCommand({"--constants", "codata", "--format", "json"});
  ASSERT_EQ(fixedDefault.status, kExitSuccess);
  EXPECT_NE(fixedDefault.out.find("\"constants\": \"codata\""), std::string::npos);
}

}  // namespace

namespace {

TEST(MaterialsOption, AUsersFileGivesTheCustomFiguresDigitForDigit) {
  const std::string path = testing::TempDir() + "materials_option_test.toml";
  // One material is given by its masses and one by its densities of states, the second without
  // alpha and beta and with a space in its name. The temporary stream closes at the end of the
  // statement, before any command reads the file.
  std::ofstream(path) << "[[materials]]\nname = \"mine\"\nEg0 = 1.1695\nalpha = 4.73e-4\n"
                         "beta = 636\nme = 1.08\nmh = 0.55\nsource = \"a test\"\n\n"
                         "[[materials]]\nname = \"by states\"\nEg0 = 1.4\nNc300 = 4.7e17\n"
                         "Nv300 = 7e18\n";
  const std::vector<std::string> common = {
      "--format", "csv", "--statistics", "fermi-dirac", "--temperatures", "log:5:900:40"};
  // The arguments are a copy, so appending the common options leaves the caller's list alone.
  // Sharing these options means that a pair of runs can differ in the material alone.
  const auto run = [&common](std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), common.begin(), common.end());
    return RunCommand(arguments);
  };
  const CommandResult byFile = run({"--materials", path, "--material", "mine"});
  const CommandResult byFlags = run({"--material", "custom", "--Eg0", "1.1695", "--alpha",
                                     "4.73e-4", "--beta", "636", "--me", "1.08", "--mh", "0.55"});
  ASSERT_EQ(byFile.status, kExitSuccess) << byFile.err;
  // Compared as whole text, so a figure read from the file must become the same number as the one
  // read from the flag, down to the last printed digit.
  EXPECT_EQ(byFile.out, byFlags.out);
  const CommandResult statesByFile = run({"--materials", path, "--material", "by states"});
  const CommandResult statesByFlags =
      run({"--material", "custom", "--Eg0", "1.4", "--Nc300", "4.7e17", "--Nv300", "7e18"});
  ASSERT_EQ(statesByFile.status, kExitSuccess) << statesByFile.err;
  EXPECT_EQ(statesByFile.out, statesByFlags.out);

  // The JSON model names the file the material came from, as Python's result.model does; a
  // custom material names none.
  const CommandResult json = RunCommand({"--materials", path, "--material", "mine", "--format",
                                         "json", "--temperatures", "300:300:1"});
  EXPECT_NE(json.out.find("{\"material\": \"mine\", \"materials\": \"" + path + "\", \"Eg0_eV\""),
            std::string::npos)
      << json.out;
  // --Eg0 with a named material replaces its gap at 0 K alone, and the JSON model says so.
  const CommandResult gapGiven =
      RunCommand({"--materials", path, "--material", "mine", "--Eg0", "1.2", "--format", "csv",
                  "--temperatures", "300:300:1"});
  const CommandResult gapByFlags = RunCommand(
      {"--material", "custom", "--Eg0", "1.2", "--alpha", "4.73e-4", "--beta", "636", "--me",
       "1.08", "--mh", "0.55", "--format", "csv", "--temperatures", "300:300:1"});
  ASSERT_EQ(gapGiven.status, kExitSuccess) << gapGiven.err;
  // The flags repeat the file's figures except for the gap of 1.2, so equal output shows that
  // alpha, beta and the masses were kept.
  EXPECT_EQ(gapGiven.out, gapByFlags.out);
  const CommandResult presetJson = RunCommand(
      {"--material", "Si", "--Eg0", "1.2", "--format", "json", "--temperatures", "300:300:1"});
  // The model reports the gap that was used, 1.2, and not the preset's own 1.17 that the list
  // below shows.
  EXPECT_NE(presetJson.out.find("{\"material\": \"Si\", \"Eg0_eV\": 1.2,"), std::string::npos)
      << presetJson.out;
  const CommandResult customJson =
      RunCommand({"--material", "custom", "--Eg0", "1.4", "--Nc300", "4.7e17", "--Nv300", "7e18",
                  "--format", "json", "--temperatures", "300:300:1"});
  EXPECT_EQ(customJson.out.find("\"materials\""), std::string::npos) << customJson.out;

  const CommandResult listed = RunCommand({"--materials", path, "--list-materials"});
  EXPECT_NE(listed.out.find("mine: Eg0 = 1.1695 eV"), std::string::npos);
  EXPECT_NE(listed.out.find(path), std::string::npos);
  // InGaAs is not in the user's file, so the list must hold the built-in materials beside the
  // user's.
  EXPECT_NE(listed.out.find("InGaAs"), std::string::npos);
  // Si's gap of Passler's dispersion form and its valence band of a measured intrinsic density
  EXPECT_NE(listed.out.find("Si: Eg0 = 1.17 eV, α = 0.000323 eV/K, Θ = 446 K, Δ = 0.51"),
            std::string::npos);
  EXPECT_NE(listed.out.find("Nv は測定された ni = 1.541e+15 T^1.712 exp(-Eg/2kT) から"),
            std::string::npos);
}

TEST(MaterialsOption, ABadFileOrAMisusedCompositionExitsOneSayingWhy) {
  const std::string path = testing::TempDir() + "materials_option_bad.toml";
  std::ofstream(path) << "[[materials]]\nname = \"mine\"\nEg0 = 1.1\nme = 0\nmh = 1\n";
  struct Case {
    std::vector<std::string> arguments;
    std::string says;
  };
  // The file is checked as a whole, so even listing it fails, and a missing file is an error
  // although Ge does not come from it. An alloy needs a composition between 0 and 1, and a
  // material that is not an alloy refuses one.
  const Case cases[] = {
      {{"--materials", path, "--material", "mine"}, path + " の 4 行目 (me)"},
      {{"--materials", path, "--list-materials"}, path + " の 4 行目 (me)"},
      {{"--materials", path + ".none", "--material", "Ge"}, ".none"},
      {{"--material", "AlGaN"}, "AlGaN は合金です"},
      {{"--material", "AlGaN", "--x", "1.2"}, "0 から 1"},
      {{"--material", "GaN", "--x", "0.2"}, "GaN は合金ではありません"},
  };
  for (const Case& c : cases) {
    const CommandResult result = RunCommand(c.arguments);
    EXPECT_EQ(result.status, kExitFailure) << c.says;
    EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
  }
}

}  // namespace
