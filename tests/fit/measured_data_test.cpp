/*
 * Checks how measured points are read from text: which columns and separators are understood,
 * which units are converted, and what an error says. Parse covers text held in memory through
 * ParseMeasuredData, while ReadMeasuredData adds the opening of a file or of standard input.
 * Temperatures end up in K and densities in cm^-3, whatever the text used. Bad contents throw
 * EInvalidModel and a path that cannot be read throws EInOutError, and the tests keep the two
 * apart.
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

// The file name is used for messages only, since the text is passed in directly; the tests look
// for "hall.txt" in the errors.
MeasuredData Parse(const std::string& text, std::string_view separator = ".") {
  return ParseMeasuredData(text, "hall.txt", separator);
}

TEST(MeasuredData, ReadsEverySeparatorAndHeading) {
  struct Case {
    const char* text;
    std::string_view separator;
    MeasuredCarrier carrier;
    bool sigma;
  };
  // Four layouts of the same three points. The second has commas between its columns although the
  // decimal separator is a comma as well, and its numbers use points. The third has its columns in
  // another order, decimal commas, and semicolons between the columns. The last mixes runs of
  // blanks, a "\r\n", an empty line and a missing final newline.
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
    // sigma stays empty when the text has no such column, and otherwise has one entry for each
    // point.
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
    // The expected values are computed with the same operations, so exact comparison works here.
    // The checks against the round numbers 300 and 77 below need a tolerance, since adding 273.15
    // may round.
    EXPECT_EQ(data.T, (std::vector<double>{26.85 + 273.15, -196.15 + 273.15})) << c.text;
    EXPECT_EQ(data.density, (std::vector<double>{1e22 * 1e-6, 3e20 * 1e-6})) << c.text;
    EXPECT_NEAR(data.T[0], 300, 1e-12);
    EXPECT_NEAR(data.T[1], 77, 1e-12);
    // The tolerance is 10 at 1e16, where neighbouring doubles are 2 apart, so it allows a few
    // rounding steps.
    EXPECT_NEAR(data.density[0], 1e16, 1e16 * 1e-15);
  }
  // Below absolute zero is no temperature, whatever the unit.
  EXPECT_THROW(Parse("T_C n_cm3\n-300 1e15\n"), EInvalidModel);
  // Fahrenheit is not among the units read; the column is refused, not taken for kelvin.
  EXPECT_THROW(Parse("T_F n_cm3\n80 1e15\n"), EInvalidModel);
}

// A file without a heading read by the columns the user names reads as the file with that
// heading, line numbers unchanged; MeasuredLayoutOf tells the two kinds of file apart.
TEST(MeasuredData, ReadsAFileWithoutHeadingByTheColumnsNamed) {
  const std::string bare = "# sample 7\n26.85\t-1e-2\n\n-196.15\t3e-3\n";
  // An empty heading means that the first line of data is already numbers; the comment line before
  // it does not count as a heading.
  EXPECT_TRUE(MeasuredLayoutOf(bare).heading.empty());
  EXPECT_EQ(MeasuredLayoutOf(bare).columns, 2u);
  const MeasuredLayout headed3 = MeasuredLayoutOf("# x\nT_C\tRH_m3C\tsigma_rel\n1\t2\t0.1\n");
  EXPECT_EQ(headed3.heading, (std::vector<std::string>{"T_C", "RH_m3C", "sigma_rel"}));
  EXPECT_EQ(headed3.columns, 3u);
  const MeasuredData named = ParseMeasuredData(bare, "hall.txt", ".", nullptr, "T_C RH_m3C");
  const MeasuredData headed = Parse("T_C\tRH_m3C\n26.85\t-1e-2\n-196.15\t3e-3\n");
  EXPECT_TRUE(named.Hall());
  // A heading without units is read by the columns named in its place.
  const std::string unitless = "T\tRH\n26.85\t-1e-2\n-196.15\t3e-3\n";
  // "T" and "RH" carry no unit, so they do not name columns. The file does have a heading, though,
  // and its line must not be read as a point.
  EXPECT_FALSE(NamesMeasuredColumns(MeasuredLayoutOf(unitless).heading));
  EXPECT_TRUE(NamesMeasuredColumns({"RH_m3C", "T_C", "sigma"}));
  const MeasuredData renamed = ParseMeasuredData(unitless, "hall.txt", ".", nullptr, "T_C RH_m3C");
  EXPECT_EQ(renamed.T, headed.T);
  EXPECT_EQ(renamed.density, headed.density);
  EXPECT_EQ(named.T, headed.T);
  EXPECT_EQ(named.density, headed.density);
  try {
    ParseMeasuredData(bare + "x 1\n", "hall.txt", ".", nullptr, "T_C RH_m3C");
    FAIL() << "a word where a number belongs";
  } catch (const EInvalidModel& error) {
    EXPECT_NE(std::string(error.what()).find("hall.txt"), std::string::npos) << error.what();
    // The comment and the empty line count in the number, so the message points to the line an
    // editor shows.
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
      // ADD_FAILURE does not leave the test, so the remaining texts are still tried.
      ADD_FAILURE() << "no error for " << text;
    } catch (const EInvalidModel& error) {
      EXPECT_NE(error.Message().find(named), std::string::npos) << error.Message();
      EXPECT_NE(error.Message().find("hall.txt"), std::string::npos) << error.Message();
    }
  }
}

TEST(MeasuredData, OpensOnlyRegularTextFiles) {
  // The process number in the name keeps two runs at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("measured_data_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string fifo = (folder / "fifo").string();
  // Opening a FIFO for reading normally waits until something opens it for writing. Nothing does
  // here, so a reader that simply opened the path would hang the test.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string good = (folder / "good.txt").string();
  std::ofstream(good) << "30 1e14\n77 5e15\n";
  EXPECT_EQ(ReadMeasuredData(good, ".").T.size(), 2u);
  // An editor's byte-order mark before the heading is no part of it.
  const std::string marked = (folder / "marked.txt").string();
  // These three bytes are U+FEFF in UTF-8. Left in place, they would become part of the first
  // column's name, which would then no longer be "T_K".
  std::ofstream(marked) << "\xEF\xBB\xBFT_K\tn_cm3\n30\t1e14\n77\t5e15\n";
  EXPECT_EQ(ReadMeasuredData(marked, ".").T.size(), 2u);
  // The FIFO, a missing file and a folder all count as errors of access, not of contents.
  for (const std::string& path : {fifo, (folder / "none.txt").string(), folder.string()}) {
    EXPECT_THROW(ReadMeasuredData(path, "."), EInOutError) << path;
  }
  // "-" is standard input, a pipe included, and messages call it so.
  ASSERT_NE(std::freopen(good.c_str(), "r", stdin), nullptr);
  // freopen puts a regular file behind stdin, so "-" can be tested without a second process.
  EXPECT_EQ(ReadMeasuredData("-", ".").density, (std::vector<double>{1e14, 5e15}));
  std::ofstream(good) << "30 1e14\n77 abc\n";
  // The file has new contents, so stdin is opened again to read them from the start and to drop
  // what the first read left behind.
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
