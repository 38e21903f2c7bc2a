#include "fit/measured_data.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "base/exceptions.h"

namespace {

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
    EXPECT_EQ(data.sigma.size(), c.sigma ? 3u : 0u) << c.text;
  }
  // Three columns without a heading: T, n and sigma_rel.
  EXPECT_EQ(Parse("30 1e14 0.1\n").sigma, std::vector<double>{0.1});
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
      ADD_FAILURE() << "no error for " << text;
    } catch (const EInvalidModel& error) {
      EXPECT_NE(error.Message().find(named), std::string::npos) << error.Message();
      EXPECT_NE(error.Message().find("hall.txt"), std::string::npos) << error.Message();
    }
  }
}

TEST(MeasuredData, OpensOnlyRegularTextFiles) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("measured_data_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string fifo = (folder / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string good = (folder / "good.txt").string();
  std::ofstream(good) << "30 1e14\n77 5e15\n";
  EXPECT_EQ(ReadMeasuredData(good, ".").T.size(), 2u);
  // An editor's byte-order mark before the heading is no part of it.
  const std::string marked = (folder / "marked.txt").string();
  std::ofstream(marked) << "\xEF\xBB\xBFT_K\tn_cm3\n30\t1e14\n77\t5e15\n";
  EXPECT_EQ(ReadMeasuredData(marked, ".").T.size(), 2u);
  for (const std::string& path : {fifo, (folder / "none.txt").string(), folder.string()}) {
    EXPECT_THROW(ReadMeasuredData(path, "."), EInOutError) << path;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
