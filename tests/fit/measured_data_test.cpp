/*
 * Feeds small text tables to the measured-data reader and checks the temperatures, densities, Hall
 * coefficients and conductivities it returns, or the error it raises. Most tests parse strings in
 * memory; one goes through real files, a FIFO and standard input to cover the step before parsing.
 * The resistivity formulas are first tested alone, then through the parser, which applies them
 * when a column holds a voltage or van der Pauw resistances and a HallGeometry is passed. Error
 * tests look for fragments of the Japanese messages, so rewording a message can break them.
 */
#include "fit/measured_data.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "base/exceptions.h"

namespace {

// Gives the text the file name hall.txt, which the error tests look for in messages. No sample
// geometry or column names are passed, so the text must explain itself.
MeasuredData Parse(const std::string& text, std::string_view separator = ".") {
  return ParseMeasuredData(text, "hall.txt", separator);
}

TEST(MeasuredData, ReadsEverySeparatorAndHeading) {
  struct Case {
    const char* text;
    // The decimal separator, not the column separator. With "," the second case still splits its
    // columns at commas and reads 1.2e14 with a point, while the third splits at semicolons and
    // reads 1,2e14 as 1.2e14.
    std::string_view separator;
    MeasuredCarrier carrier;
    bool sigma;
  };
  // The cases write the same three points, so one set of expectations serves them. Without a
  // heading the second column counts as electrons; the last case adds leading blanks, a carriage
  // return, an empty line and no final newline.
  for (const Case& c : {
           Case{"# Hall, sample 7\n30\t1.2e14\n77\t8.5e15\n300\t1e16\n", ".",
                MeasuredCarrier::Electrons, false},
           Case{"T_K,p_cm3,sigma_rel\n30,1.2e14,0.02\n77,8.5e15,0.02\n300,1e16,0.05\n", ",",
                MeasuredCarrier::Holes, true},
           Case{"sigma_rel;n_cm3;T_K\n0.02;1,2e14;30\n0.02;8,5e15;77\n0.05;1e16;300\n", ",",
                MeasuredCarrier::Electrons, true},
           Case{"  30   1.2e14 \r\n77 8.5e15\n\n300    1e16", ".", MeasuredCarrier::Electrons,
                false},
       }) {
    const MeasuredData data = Parse(c.text, c.separator);
    EXPECT_EQ(data.carrier, c.carrier) << c.text;
    EXPECT_EQ(data.T, (std::vector<double>{30, 77, 300})) << c.text;
    EXPECT_EQ(data.density, (std::vector<double>{1.2e14, 8.5e15, 1e16})) << c.text;
    // Without an error column sigma stays empty rather than being filled with zeros.
    EXPECT_EQ(data.sigma.size(), c.sigma ? 3u : 0u) << c.text;
  }
  // Three columns without a heading: T, n and sigma_rel.
  EXPECT_EQ(Parse("30 1e14 0.1\n").sigma, std::vector<double>{0.1});
}

// Degrees Celsius and densities per cubic metre, as labs write them, are kept in K and cm^-3.
TEST(MeasuredData, ConvertsTheUnitsLabsWrite) {
  struct Case {
    const char* text;
    MeasuredCarrier carrier;
  };
  for (const Case& c : {Case{"T_C\tn_m3\n26.85\t1e22\n-196.15\t3e20\n", MeasuredCarrier::Electrons},
                        Case{"p_m3,T_C\n1e22,26.85\n3e20,-196.15\n", MeasuredCarrier::Holes}}) {
    const MeasuredData data = Parse(c.text);
    EXPECT_EQ(data.carrier, c.carrier) << c.text;
    // Exact equality fixes the arithmetic itself, an added 273.15 and a factor 1e-6. The rounded
    // sums need not equal 300 and 77 to the last bit, hence the tolerances below.
    EXPECT_EQ(data.T, (std::vector<double>{26.85 + 273.15, -196.15 + 273.15})) << c.text;
    EXPECT_EQ(data.density, (std::vector<double>{1e22 * 1e-6, 3e20 * 1e-6})) << c.text;
    EXPECT_NEAR(data.T[0], 300, 1e-12);
    EXPECT_NEAR(data.T[1], 77, 1e-12);
    EXPECT_NEAR(data.density[0], 1e16, 1e16 * 1e-15);
  }
  // Below absolute zero is no temperature, whatever the unit.
  EXPECT_THROW(Parse("T_C n_cm3\n-300 1e15\n"), EInvalidModel);
  // 80 would pass as a temperature, so the refusal must come from the heading.
  EXPECT_THROW(Parse("T_F n_cm3\n80 1e15\n"), EInvalidModel);
}

// A file without a heading read by the columns the user names reads as the file with that
// heading, line numbers unchanged; MeasuredLayoutOf tells the two kinds of file apart.
TEST(MeasuredData, ReadsAFileWithoutHeadingByTheColumnsNamed) {
  const std::string bare = "# sample 7\n26.85\t-1e-2\n\n-196.15\t3e-3\n";
  EXPECT_TRUE(MeasuredLayoutOf(bare).heading.empty());
  EXPECT_EQ(MeasuredLayoutOf(bare).columns, 2u);
  const MeasuredLayout headed3 = MeasuredLayoutOf("# x\nT_C\tRH_m3C\tsigma_rel\n1\t2\t0.1\n");
  EXPECT_EQ(headed3.heading, (std::vector<std::string>{"T_C", "RH_m3C", "sigma_rel"}));
  EXPECT_EQ(headed3.columns, 3u);
  // The null pointer is the sample geometry, which neither of these columns needs.
  const MeasuredData named = ParseMeasuredData(bare, "hall.txt", ".", nullptr, "T_C RH_m3C");
  const MeasuredData headed = Parse("T_C\tRH_m3C\n26.85\t-1e-2\n-196.15\t3e-3\n");
  EXPECT_TRUE(named.Hall());
  // A heading without units is read by the columns named in its place.
  const std::string unitless = "T\tRH\n26.85\t-1e-2\n-196.15\t3e-3\n";
  EXPECT_FALSE(NamesMeasuredColumns(MeasuredLayoutOf(unitless).heading));
  EXPECT_TRUE(NamesMeasuredColumns({"RH_m3C", "T_C", "sigma"}));
  // The unitless heading must be skipped as well as overruled; read as a data row, its words would
  // be an error.
  const MeasuredData renamed = ParseMeasuredData(unitless, "hall.txt", ".", nullptr, "T_C RH_m3C");
  EXPECT_EQ(renamed.T, headed.T);
  EXPECT_EQ(renamed.density, headed.density);
  EXPECT_EQ(named.T, headed.T);
  EXPECT_EQ(named.density, headed.density);
  try {
    // The added row is the fifth line of the text, counting the comment and the blank one, and the
    // message must say 5.
    ParseMeasuredData(bare + "x 1\n", "hall.txt", ".", nullptr, "T_C RH_m3C");
    FAIL() << "a word where a number belongs";
  } catch (const EInvalidModel& error) {
    EXPECT_NE(std::string(error.what()).find("hall.txt"), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find(" 5"), std::string::npos) << error.what();
  }
}

TEST(MeasuredData, NamesTheBadLine) {
  for (const auto& [text, named] :
       std::vector<std::pair<std::string, std::string>>{{"T_K\tsigma_rel\n30\t0.1\n", "n_cm3"},
                                                        {"30 1e14\n77 -5e15\n", "2 行目"},
                                                        {"30 1e14\n# x\n77 abc\n", "3 行目"},
                                                        {"30 1e14\n0 5e15\n", "温度"},
                                                        {"30 1e14 0.1\n77 5e15 0\n", "sigma_rel"},
                                                        {"30 1e14 1e-12\n", "小さすぎます"},
                                                        {"30 1e14\n1e7 1e16\n", "2 行目"},
                                                        {"30 1e14\n77 5e15 0.1\n", "列の数"},
                                                        {"30\n", "列は"},
                                                        {"# nothing\n\n", "測定点がありません"},
                                                        {"", "測定点がありません"}}) {
    try {
      Parse(text);
      // ADD_FAILURE lets the remaining texts run, where FAIL would leave the test at the first one
      // accepted.
      ADD_FAILURE() << "no error for " << text;
    } catch (const EInvalidModel& error) {
      EXPECT_NE(error.Message().find(named), std::string::npos) << error.Message();
      EXPECT_NE(error.Message().find("hall.txt"), std::string::npos) << error.Message();
    }
  }
}

TEST(MeasuredData, OpensOnlyRegularTextFiles) {
  // The process id keeps test runs at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("measured_data_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string fifo = (folder / "fifo").string();
  // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a
  // reader that did not check the file's kind would hang.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string good = (folder / "good.txt").string();
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before it is read.
  std::ofstream(good) << "30 1e14\n77 5e15\n";
  EXPECT_EQ(ReadMeasuredData(good, ".").T.size(), 2u);
  // An editor's byte-order mark before the heading is no part of it.
  const std::string marked = (folder / "marked.txt").string();
  // Left in place, the three bytes would become part of the first column's name, and T_K would not
  // be recognised.
  std::ofstream(marked) << "\xEF\xBB\xBFT_K\tn_cm3\n30\t1e14\n77\t5e15\n";
  EXPECT_EQ(ReadMeasuredData(marked, ".").T.size(), 2u);
  // A FIFO, a missing file and a directory raise EInOutError, unlike bad contents, which raise
  // EInvalidModel.
  for (const std::string& path : {fifo, (folder / "none.txt").string(), folder.string()}) {
    EXPECT_THROW(ReadMeasuredData(path, "."), EInOutError) << path;
  }
  // "-" is standard input, a pipe included, and messages call it so.
  ASSERT_NE(std::freopen(good.c_str(), "r", stdin), nullptr);
  EXPECT_EQ(ReadMeasuredData("-", ".").density, (std::vector<double>{1e14, 5e15}));
  std::ofstream(good) << "30 1e14\n77 abc\n";
  // Reopening puts standard input back at the start of the rewritten file; the read before had
  // used it up.
  ASSERT_NE(std::freopen(good.c_str(), "r", stdin), nullptr);
  try {
    ReadMeasuredData("-", ".");
    ADD_FAILURE() << "no error";
  } catch (const EInvalidModel& error) {
    EXPECT_NE(error.Message().find("'標準入力'"), std::string::npos) << error.Message();
  }
  std::filesystem::remove_all(folder);
}

}  // namespace

#include <cmath>
#include <numbers>

#include "fit/sample_resistivity.h"

namespace {

// Van der Pauw's equation solved: pi d R / ln 2 for a symmetric sample, and for any other the
// resistivity that meets the equation to the last bits; a bar's rho = V w d / (I L).
TEST(SampleResistivity, SolvesVanDerPauwsEquation) {
  const double d = 5e-4;
  // With equal resistances both exponentials are 1/2, so pi d R / rho = ln 2.
  EXPECT_NEAR(VanDerPauwResistivity(12.5, 12.5, d), std::numbers::pi * d * 12.5 / std::numbers::ln2,
              1e-15);
  // The pairs reach a ratio of 1000, and the last has the larger resistance first.
  for (const auto& [r1, r2] : {std::pair{1.0, 1.3}, {3e-3, 7e-3}, {1e4, 1e7}, {5.0, 0.2}}) {
    const double rho = VanDerPauwResistivity(r1, r2, d);
    const double sum =
        std::exp(-std::numbers::pi * r1 * d / rho) + std::exp(-std::numbers::pi * r2 * d / rho);
    EXPECT_NEAR(sum, 1, 1e-14) << r1 << " " << r2;
    // Swapping the two resistances must give the same bits, not just a close value.
    EXPECT_EQ(rho, VanDerPauwResistivity(r2, r1, d));
  }
  // A zero resistance or a negative thickness gives NaN instead of an exception, so callers have
  // to test the result.
  EXPECT_TRUE(std::isnan(VanDerPauwResistivity(0, 1, d)));
  EXPECT_TRUE(std::isnan(VanDerPauwResistivity(1, 1, -d)));
  // Here 2e-6 / 1e-5 = 0.2 ohm m.
  EXPECT_DOUBLE_EQ(BarResistivity(2.0, 1e-3, 1e-2, 2e-3, 5e-4), 2.0 * 2e-3 * 5e-4 / (1e-3 * 1e-2));
}

// The conductivity as labs write it, each beside its Hall coefficient: all give 2 S/cm.
TEST(MeasuredData, ReadsTheConductivityInEachForm) {
  HallGeometry sample;
  sample.current = 1e-3;
  sample.thickness = 5e-4;
  sample.length = 1e-2;
  sample.width = 2e-3;
  // 0.005 ohm m is 0.5 ohm cm, hence 2 S/cm or 200 S/m, the figures in the cases below.
  const double rhoOhmM = 0.005;                                                       // 2 S/cm
  const double vanDerPauw = std::numbers::pi * sample.thickness / std::numbers::ln2;  // rho / R
  // Resistivity per volt along the bar: 1e-6 / 1e-5 = 0.1, so 0.005 ohm m shows as 0.05 V.
  const double bar = sample.width * sample.thickness / (sample.current * sample.length);
  struct Case {
    const char* heading;
    double value;
  };
  for (const Case& c : {Case{"sigma_S_cm", 2}, Case{"sigma_S_m", 200}, Case{"rho_ohm_cm", 0.5},
                        Case{"rho_ohm_m", rhoOhmM}, Case{"Vsample_V", rhoOhmM / bar}}) {
    // std::to_string keeps six decimals, so the value read back is slightly rounded; the 1e-5
    // tolerance allows for that.
    const std::string text = std::string("T_K\tRH_cm3C\t") + c.heading + "\n300\t-62.5\t" +
                             std::to_string(c.value) + "\n";
    const MeasuredData data = ParseMeasuredData(text, "d.txt", ".", &sample);
    // ASSERT, because at(0) below would throw on an empty conductivity.
    ASSERT_TRUE(data.Joint()) << c.heading;
    EXPECT_NEAR(data.conductivity.at(0), 2, 1e-5) << c.heading;
  }
  // The resistance a symmetric sample would show, about 2.206 ohm, written into both van der Pauw
  // columns.
  const double r = rhoOhmM / vanDerPauw;
  const MeasuredData symmetric =
      ParseMeasuredData("T_K RH_cm3C Rvdp1_ohm Rvdp2_ohm rho_rel\n300 -62.5 " + std::to_string(r) +
                            " " + std::to_string(r) + " 0.02\n",
                        "v.txt", ".", &sample);
  EXPECT_NEAR(symmetric.conductivity.at(0), 2, 1e-5);
  // A relative error of the resistivity carries over unchanged to its reciprocal, the
  // conductivity.
  EXPECT_EQ(symmetric.conductivitySigma, std::vector<double>{0.02});
  EXPECT_EQ(symmetric.resistivityFrom, SampleResistivity::VanDerPauw);
}

// What the sample's columns need and what they refuse name the line.
TEST(MeasuredData, RefusesConductivitiesThatMeanNothing) {
  // Thickness is enough for van der Pauw but not for a bar, which also needs current, length and
  // width.
  HallGeometry thin;
  thin.thickness = 5e-4;
  struct Case {
    const char* text;
    const HallGeometry* sample;
  };
  // In order: a negative resistivity, a zero conductivity, a bar voltage without the bar's
  // dimensions, one van der Pauw resistance without its partner, a pair without a thickness, a
  // negative resistance, and a relative error of zero.
  for (const Case& c : {Case{"T_K RH_cm3C rho_ohm_cm\n300 1 -2\n", nullptr},
                        Case{"T_K RH_cm3C sigma_S_cm\n300 1 0\n", nullptr},
                        Case{"T_K RH_cm3C Vsample_V\n300 1 0.1\n", &thin},
                        Case{"T_K RH_cm3C Rvdp1_ohm\n300 1 0.1\n", &thin},
                        Case{"T_K RH_cm3C Rvdp1_ohm Rvdp2_ohm\n300 1 0.1 0.1\n", nullptr},
                        Case{"T_K RH_cm3C Rvdp1_ohm Rvdp2_ohm\n300 1 0.1 -0.1\n", &thin},
                        Case{"T_K RH_cm3C rho_ohm_cm rho_rel\n300 1 2 0\n", nullptr}}) {
    EXPECT_THROW(ParseMeasuredData(c.text, "d.txt", ".", c.sample), EInvalidModel) << c.text;
  }
}

}  // namespace
