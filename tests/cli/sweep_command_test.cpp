/*
 * Runs the whole carrier-sweep command inside the test process and compares its exit status,
 * standard output and standard error with expected texts. Most tests go through RunCommand, which
 * gathers both streams into strings and sets the language back to Japanese afterwards, so messages
 * are expected in Japanese unless a test asks for English. The statuses tell apart a run that
 * worked, a bad value, file or output (kExitFailure) and a wrongly formed command line
 * (kExitUsage). Files under testing::TempDir() and the variable CARRIER_LANG outlive a run, so the
 * tests that set them remove them at their end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "base/version.h"
#include "sweep_run.h"

namespace {

// std::getline drops the '\n' and gives no extra empty line for a final one, so a heading and 100
// rows count as 101. A '\r' would stay in the line, and an empty text gives no lines at all.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Row i stands at T = 10 i K, so lines[30] is 300 K; index 0 is the heading. Other tests here rely
// on the same indexing.
TEST(SweepCommand, PrintsTheWholeTableWithTabs) {
  const CommandResult result = RunCommand({});
  EXPECT_EQ(result.status, kExitSuccess);
  EXPECT_EQ(result.err, "");
  const std::vector<std::string> lines = Lines(result.out);
  ASSERT_EQ(lines.size(), 101u);
  EXPECT_EQ(lines[0], "T[K]\tEF(T)[eV]\tn(T)\tp(T)");
  EXPECT_EQ(lines[1], "0010\t1.09290\t6.28937E+02\t0.00000E+00");
  EXPECT_EQ(lines[30], "0300\t0.96049\t9.90650E+15\t7.37747E+02");
  EXPECT_EQ(lines[100], "1000\t0.59974\t6.88427E+16\t5.88800E+16");
  // Lines() hides whether the last row ends in a newline, so this is checked on the raw output.
  EXPECT_EQ(result.out.back(), '\n');
  EXPECT_EQ(result.out.find('\r'), std::string::npos);
}

// 1100 meV is about 1276 kT at 10 K, and exp() of a double overflows above about 709.8; at 20 K it
// is about 638 kT, which still fits. A report must not stop the table or change the status. The
// two options also cover both ways of writing a value, as the next word and after "=".
TEST(SweepCommand, OverflowReportsGoToStandardErrorAndTheRunGoesOn) {
  const CommandResult result = RunCommand({"--dED1", "1100", "--dEA1=1100"});
  EXPECT_EQ(result.status, kExitSuccess);
  EXPECT_EQ(result.err, "exp: OVERFLOW error\nexp: OVERFLOW error\n");
  const std::vector<std::string> lines = Lines(result.out);
  ASSERT_EQ(lines.size(), 101u);
  EXPECT_EQ(lines[1], "0010\t0.56595\t1.35390E-263\t2.91383E-269");
}

// The count in the quiet line must equal the number of lines the same run prints without the
// option: 4100, which comes to 41 for each of the 100 rows. The table has to be identical either
// way, because the option changes the reporting and not the calculation.
TEST(SweepCommand, QuietOverflowPrintsOneCountLine) {
  const CommandResult every = RunCommand({"--dED1", "1e20"});
  const CommandResult quiet = RunCommand({"--dED1", "1e20", "--quiet-overflow"});
  EXPECT_EQ(quiet.status, kExitSuccess);
  EXPECT_EQ(quiet.err, "exp: OVERFLOW error (4100 回)\n");
  EXPECT_EQ(quiet.out, every.out);
  EXPECT_EQ(Lines(every.err).size(), 4100u);
  EXPECT_EQ(RunCommand({"--quiet-overflow"}).err, "");  // no overflow, no line
}

// Rows that are not neutral are printed as the model gives them, and named on standard error.
TEST(SweepCommand, NamesRowsThatAreNotNeutralAfterTheTable) {
  // The value starts with a dash and is still taken as the value of --ND1. The fixed model accepts
  // a negative density with status 0, so the two notices on standard error are what warns the
  // user: first the non-neutral rows, then the sign.
  const CommandResult result = RunCommand({"--ND1", "-1e20"});
  EXPECT_EQ(result.status, kExitSuccess);
  EXPECT_EQ(Lines(result.out).size(), 101u);
  EXPECT_EQ(result.err,
            "電荷中性でない行があります (最初は T = 10 K、p + N⁺ ≠ n + N⁻)。濃度と準位を確かめて"
            "ください。\n"
            "ND1 が負です (-1e+20 cm⁻³)。固定モデルはこの値のまま計算しますが、表は物理的な結果では"
            "ありません。\n");
  // An ordinary change of the density must stay silent.
  EXPECT_EQ(RunCommand({"--ND1", "1e17"}).err, "");
  // A compensated sample: the rows as ever, and where the balance rests on rounding.
  const CommandResult compensated = RunCommand({"--ND1", "1e16", "--NA1", "1e16", "--lang", "en"});
  // Doubles near 1e16 lie 2 apart, so a carrier density of the order of 1e-22 vanishes beside
  // dopant charges of that size. The row is still printed as calculated, and the notice gives the
  // range of temperatures concerned.
  EXPECT_EQ(Lines(compensated.out).at(1), "0010\t0.07665\t0.00000E+00\t1.41852E-22");
  EXPECT_EQ(compensated.err,
            "From T = 10 K to 160 K the balance of charges is lost in rounding (the donors' and "
            "acceptors' charges cancel to within the rounding of their totals): EF, n and p there "
            "are not accurate.\n");
}

// One long quoted text is cut where it is shown, after 256 characters.
TEST(SweepCommand, ErrorLineQuotesAtMost256Characters) {
  // Each 'x' is one byte, so characters and bytes agree here: 256 of the 5000 are kept, followed
  // by the ellipsis inside the quotes.
  const CommandResult result = RunCommand({"--ND1", std::string(5000, 'x')});
  EXPECT_EQ(result.status, kExitFailure);
  EXPECT_EQ(result.err, "'" + std::string(256, 'x') + "…' は浮動小数点数ではありません.\n");
}

// A file that runs out of numbers loads as always, and says where it ran out.
TEST(SweepCommand, OpenNamesWhereAShortFileRanOut) {
  const std::string path = testing::TempDir() + "sweep_command_test_short.txt";
  ASSERT_EQ(RunCommand({"--save", path}).status, kExitSuccess);
  std::string text;
  {
    // Binary mode keeps the "\r\n" line ends as they are in the file, which the offsets below
    // depend on. The inner block closes the file before it is written again.
    std::ifstream in(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::size_t third = text.find("\r\n", text.find("\r\n") + 2) + 2;
  // Just after the second space of that line, where its third field, n(T), begins. A comma put
  // there stops the reading of numbers at that field, which is the place the message has to name.
  const std::size_t n = text.find(' ', text.find(' ', third) + 1) + 1;
  text.insert(n, ",");
  // The temporary stream is destroyed at the end of this statement, so the text is flushed and the
  // file closed before the command opens it.
  std::ofstream(path, std::ios::binary) << text;
  const CommandResult opened = RunCommand({"--open", path});
  EXPECT_EQ(opened.status, kExitSuccess);
  EXPECT_EQ(opened.err,
            "'" + path +
                "' の 3 行目 n(T) から読み取れませんでした。以降の行は直前の値の繰り返しです。\n");
  // The table keeps its full length, since the rows after the break repeat the last values read.
  EXPECT_EQ(Lines(opened.out).size(), 101u);
  std::remove(path.c_str());
}

// A malformed option of the general model is a usage error; a bad value is one line and 1.
TEST(SweepCommand, GeneralModelErrors) {
  // Wrong in form: too few or too many parts, an unknown word, a missing value or options that
  // exclude each other. No test creates x.txt, so the usage status also shows that the clash with
  // --open is reported ahead of a missing file.
  for (const std::vector<std::string>& malformed :
       std::vector<std::vector<std::string>>{{"--donor", "45"},
                                             {"--donor", "1:2:3:4"},
                                             {"--acceptor", ""},
                                             {"--temperatures", "1:2"},
                                             {"--format", "xml"},
                                             {"--material"},
                                             {"--open", "x.txt", "--material", "Si-constant-masses"},
                                             {"--open", "x.txt", "--format", "csv"}}) {
    const CommandResult result = RunCommand(malformed);
    EXPECT_EQ(result.status, kExitUsage) << testing::PrintToString(malformed);
    EXPECT_EQ(result.out, "");
  }
  // Well formed, but with a value that can't be used. The second member is a piece of text the one
  // error line must contain, often the value itself, which may come back in another notation:
  // -1e16 is shown as -1e+16. 1:1e9:0.001 would ask for about 1e12 temperatures and is refused for
  // their number; 10:20:10 gives two rows, where a saved result file needs 100.
  for (const auto& [arguments, named] :
       std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"--material", "Xx"}, "Xx"},
           {{"--statistics", "maxwell"}, "maxwell"},
           {{"--gD", "0"}, "縮退度"},
           {{"--gA", "-1"}, "-1"},
           {{"--gD", "abc"}, "'abc'"},
           {{"--donor", "45:-1e16"}, "-1e+16"},
           {{"--acceptor", "45:1e16:nan"}, "'nan'"},
           {{"--material", "Si-constant-masses", "--ND1", "-5"}, "-5"},
           {{"--temperatures", "0:10:1"}, "最初の温度"},
           {{"--temperatures", "10:1:1"}, "最初の温度 10"},
           {{"--temperatures", "1:1e9:0.001"}, "温度の数"},
           {{"--material", "Ge", "--temperatures", "10:2000:10"}, "K で閉じます"},
           {{"--format", "csv", "--save", "x.txt", "--temperatures", "10:20:10"}, "100 行"}}) {
    const CommandResult result = RunCommand(arguments);
    EXPECT_EQ(result.status, kExitFailure) << testing::PrintToString(arguments);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(Lines(result.err).size(), 1u) << result.err;
    EXPECT_NE(result.err.find(named), std::string::npos) << result.err;
  }
}

// Checks the columns against each other rather than against stored numbers, so the relations
// between them are what must hold.
TEST(SweepCommand, GeneralModelCsvAndJson) {
  const CommandResult csv = RunCommand(
      {"--material", "GaAs", "--statistics", "fermi-dirac", "--ND1", "1e19", "--format", "csv"});
  ASSERT_EQ(csv.status, kExitSuccess) << csv.err;
  const std::vector<std::string> lines = Lines(csv.out);
  ASSERT_EQ(lines.size(), 101u);
  // Today's eight columns first, so that readers by position keep working.
  EXPECT_EQ(lines[0],
            "T_K,EF_eV,n_cm3,p_cm3,Eg_eV,ni_cm3,Nplus_cm3,Nminus_cm3,Ei_eV,Ec_eV,ni_boltzmann_cm3,Nc_cm3,Nv_cm3,"
            "fD1,fA1");
  EXPECT_EQ(lines[30].substr(0, 4), "300,");
  // Degenerate at 300 K: EF above Ec.
  std::vector<double> row30;
  std::istringstream fields(lines[30]);
  // Indices follow the heading: 1 is EF, 4 Eg, 6 N+, 9 Ec, 10 to 12 ni_boltzmann, Nc and Nv, 13
  // fD1.
  for (std::string field; std::getline(fields, field, ',');) row30.push_back(std::stod(field));
  // Has to stop the test on a mismatch, because the checks below index up to 13.
  ASSERT_EQ(row30.size(), 15u);
  // Energies are counted from the valence band edge, so Eg is also the height of the conduction
  // band edge.
  EXPECT_GT(row30[1], row30[4]);
  EXPECT_EQ(row30[9], row30[4]);                   // Ec = Eg
  EXPECT_NEAR(row30[6] / 1e19, row30[13], 1e-12);  // N+ = fD1 ND1
  // ni_boltzmann = sqrt(Nc Nv) exp(-Eg / 2kT), from the Nc and Nv it prints.
  const double kT = 1.380649e-23 / 1.602176634e-19 * 300;
  // The tolerance is relative, 1e-12 of the value. Six significant digits, as in the table, would
  // not meet it, so the CSV fields must keep nearly the full precision of a double.
  EXPECT_NEAR(row30[10], std::sqrt(row30[11] * row30[12]) * std::exp(-row30[4] / (2 * kT)),
              1e-12 * row30[10]);

  // first:last:step with the last one included: 100, 200 and 300 K, hence three rows.
  const CommandResult json = RunCommand({"--material", "Si-constant-masses", "--donor", "45:1e15:2",
                                         "--temperatures", "100:300:100", "--format", "json"});
  ASSERT_EQ(json.status, kExitSuccess) << json.err;
  // rfind() from position 0 can match only at the start, so this tests a prefix without searching
  // the rest.
  EXPECT_EQ(json.out.rfind("{\"model\": {\"material\": \"Si-constant-masses\", \"statistics\": \"boltzmann\", "
                           "\"constants\": \"codata\", \"ionization\": \"incomplete\"",
                           0),
            0u);
  EXPECT_NE(json.out.find("\"fD\": [0."), std::string::npos);
  EXPECT_NE(json.out.find("{\"dE_meV\": 45, \"N_cm3\": 1e+15, \"g\": 2}"), std::string::npos);
  EXPECT_EQ(std::count(json.out.begin(), json.out.end(), '\n'), 6);  // model, rows, 3 rows, close
}

// The fixed model keeps its bisection and texts on any grid, and in every format.
TEST(SweepCommand, FixedModelOnAnotherGridOrFormat) {
  const std::vector<std::string> whole = Lines(RunCommand({}).out);
  const CommandResult grid = RunCommand({"--temperatures", "300:1000:350"});
  ASSERT_EQ(grid.status, kExitSuccess) << grid.err;
  EXPECT_EQ(Lines(grid.out),
            (std::vector<std::string>{whole[0], whole[30], whole[65], whole[100]}));
  const CommandResult csv = RunCommand({"--format", "csv", "--material", "default"});
  ASSERT_EQ(Lines(csv.out).size(), 101u);
  EXPECT_EQ(Lines(csv.out)[30].substr(0, 8), "300,0.96");
  // Its overflow reports come as always.
  EXPECT_EQ(RunCommand({"--dED1", "1100", "--dEA1", "1100", "--format", "csv"}).err,
            "exp: OVERFLOW error\nexp: OVERFLOW error\n");
}

// With two bad values one message is printed, not two. 1e400 is above the largest double, about
// 1.8e308, and gets a text of its own. The newline after 45 is neither trimmed nor accepted, and
// is quoted as it stands.
TEST(SweepCommand, AnErrorPrintsTheErrorBoxTextAndNoTable) {
  for (const auto& [arguments, text] :
       {std::pair{std::vector<std::string>{"--ND1", "abc", "--dED1", "x"},
                  "'abc' は浮動小数点数ではありません.\n"},
        std::pair{std::vector<std::string>{"--NA1", "1e400"}, "浮動小数点数のオーバーフロー.\n"},
        std::pair{std::vector<std::string>{"--dEA1", "45\n"},
                  "'45\n' は浮動小数点数ではありません.\n"}}) {
    const CommandResult result = RunCommand(arguments);
    EXPECT_EQ(result.status, kExitFailure);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, text);
  }
}

// The usage goes to standard error, so a redirected table file would not receive it; with --help
// the same text is asked for and goes to standard output.
TEST(SweepCommand, UsageErrorsExitWith2) {
  const CommandResult result = RunCommand({"--ND1"});
  EXPECT_EQ(result.status, kExitUsage);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find("使い方: carrier-sweep"), std::string::npos);
  EXPECT_NE(result.err.find("  --dED1 TEXT "), std::string::npos);
}

TEST(SweepCommand, HelpPrintsUsage) {
  const CommandResult result = RunCommand({"--help"});
  EXPECT_EQ(result.status, kExitSuccess);
  EXPECT_NE(result.out.find("--separator"), std::string::npos);
}

TEST(SweepCommand, VersionPrintsTheProgramsVersion) {
  const CommandResult result = RunCommand({"--version"});
  EXPECT_EQ(result.status, kExitSuccess);
  EXPECT_EQ(result.out, std::string("carrier-sweep ") + kCarrierVersion + "\n");
}

// Standard output on a full disk: every output fails, and each says so on standard error.
TEST(SweepCommand, OutputThatCannotBeWrittenIsReported) {
  // A plain streambuf has no buffer, so the first character already reaches overflow(), and its
  // eof puts the stream into a failed state.
  struct FullDevice : std::streambuf {
    int_type overflow(int_type) override { return traits_type::eof(); }
  };
  for (const auto& [arguments, message] :
       {std::pair{std::vector<std::string>{"--help"},
                  "carrier-sweep: 使い方を出力できませんでした\n"},
        std::pair{std::vector<std::string>{"--version"},
                  "carrier-sweep: 版を出力できませんでした\n"},
        std::pair{std::vector<std::string>{}, "carrier-sweep: 表を出力できませんでした\n"}}) {
    FullDevice device;
    std::ostream out(&device);
    std::ostringstream err;
    // Called directly, since RunCommand supplies string streams of its own, which do not fail.
    EXPECT_EQ(RunSweepCommand(arguments, {}, out, err), kExitFailure);
    EXPECT_EQ(err.str(), message);
  }
}

// The separator holds for reading and printing alike: "1,5e16" is accepted as a density, and the
// table shows "0," where it had "0.".
TEST(SweepCommand, SeparatorOption) {
  const CommandResult result = RunCommand({"--separator", ",", "--ND1", "1,5e16"});
  EXPECT_EQ(result.status, kExitSuccess);
  const std::vector<std::string> lines = Lines(result.out);
  ASSERT_EQ(lines.size(), 101u);
  EXPECT_EQ(lines[100].substr(0, 7), "1000\t0,");
  // The point is not a separator under ",".
  EXPECT_EQ(RunCommand({"--separator", ",", "--ND1", "1.5e16"}).status, kExitFailure);
}

TEST(SweepCommand, SeparatorFollowsTheRegionalSettingUnlessOverridden) {
  const RegionalEnvironment german{nullptr, "de_DE.UTF-8", nullptr};
  const CommandResult regional = RunCommand({}, german);
  // A row still written with points is taken to mean that the system lacks this locale, and the
  // test is skipped.
  if (Lines(regional.out).at(30) == "0300\t0.96049\t9.90650E+15\t7.37747E+02") {
    GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  }
  EXPECT_EQ(Lines(regional.out).at(30), "0300\t0,96049\t9,90650E+15\t7,37747E+02");
  // An explicit --separator wins over the regional setting.
  EXPECT_EQ(Lines(RunCommand({"--separator=."}, german).out).at(30),
            "0300\t0.96049\t9.90650E+15\t7.37747E+02");
}

}  // namespace

namespace {

std::string TempPath(const std::string& name) {
  return testing::TempDir() + "sweep_command_test_" + name;
}

// 60 differs from the default of --dED1, so the opened table can only match if it comes from the
// file and not from a fresh default calculation.
TEST(SweepCommand, SavesAndOpensResultFiles) {
  const std::string path = TempPath("saved.txt");
  const CommandResult computed = RunCommand({"--dED1", "60", "--save", path});
  ASSERT_EQ(computed.status, kExitSuccess) << computed.err;
  const CommandResult opened = RunCommand({"--open", path});
  EXPECT_EQ(opened.status, kExitSuccess) << opened.err;
  EXPECT_EQ(opened.out, computed.out);
  std::remove(path.c_str());
}

TEST(SweepCommand, OpenErrorsPrintNoTable) {
  const std::string path = TempPath("missing.txt");
  const CommandResult missing = RunCommand({"--open=" + path});
  EXPECT_EQ(missing.status, kExitFailure);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "'" + path + "' を開けません: ファイルまたはフォルダーがありません.\n");
  // The file is missing here too, yet the status is the one for usage: combining --open with an
  // input is refused before the file matters.
  EXPECT_EQ(RunCommand({"--open", path, "--NA1", "5"}).status, kExitUsage);
}

}  // namespace

// English by --lang en or CARRIER_LANG=en, --lang first; another --lang is a usage error that
// names the two, another CARRIER_LANG is ignored; the word after an option is its value, also
// when it is "--lang". The table itself is the same in either language.
TEST(SweepCommand, SpeaksTheLanguageAskedFor) {
  const std::string japanese = "'abc' は浮動小数点数ではありません.\n";
  const std::string english = "'abc' is not a floating-point number.\n";
  struct Case {
    std::vector<std::string> arguments;
    const char* environment;  // CARRIER_LANG, or nullptr
    std::string err;
  };
  // In the last case "--lang" is the value of --NA1, so the search for the language must step over
  // option values as the parser does. The message is English there because of CARRIER_LANG alone.
  for (const Case& c :
       {Case{{"--dED1", "abc"}, nullptr, japanese},
        Case{{"--lang", "en", "--dED1", "abc"}, nullptr, english},
        Case{{"--dED1", "abc", "--lang=en"}, nullptr, english},
        Case{{"--dED1", "abc"}, "en", english}, Case{{"--dED1", "abc"}, "fr", japanese},
        Case{{"--lang", "ja", "--dED1", "abc"}, "en", japanese},
        Case{{"--NA1", "--lang", "--dED1", "abc"},
             "en",
             "'--lang' is not a floating-point number.\n"}}) {
    // Set or removed for each case, so neither an earlier case nor the caller's environment
    // decides the language.
    if (c.environment != nullptr) {
      ::setenv("CARRIER_LANG", c.environment, 1);
    } else {
      ::unsetenv("CARRIER_LANG");
    }
    const CommandResult result = RunCommand(c.arguments);
    EXPECT_EQ(result.status, 1);
    // Only the first line is compared. Without a newline, npos + 1 wraps to 0 and the empty text
    // fails the comparison.
    EXPECT_EQ(result.err.substr(0, result.err.find('\n') + 1), c.err) << c.arguments[0];
  }
  ::unsetenv("CARRIER_LANG");
  // CARRIER_LANG has just been removed, so the refusal itself comes in Japanese.
  const CommandResult unknown = RunCommand({"--lang", "de"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.err.substr(0, unknown.err.find('\n')),
            "carrier-sweep: --lang は ja, en のどれかです: de");
  const CommandResult help = RunCommand({"--lang", "en", "--help"});
  EXPECT_EQ(help.out.rfind("Usage: carrier-sweep", 0), 0u);
  EXPECT_EQ(RunCommand({"--lang", "en"}).out, RunCommand({}).out);
}
