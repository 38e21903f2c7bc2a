/*
 * Tests the path of a results table to a text file and back. Saving turns rows 1 to 100 into lines
 * of four numbers with a point as separator, and builds that text before the target is touched.
 * Reading takes the numbers in sequence, whatever the line breaks, fills the table from row 1 and
 * reports through ShortRead where the numbers stop or look doubtful. The fixtures supply a scratch
 * folder, or a tiny full file system, while reader tests that need no path work on streams in
 * memory. Failures are checked for their message as well as for what they leave behind.
 */
#include "number_texts/result_file.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "base/exceptions.h"

namespace {

namespace fs = std::filesystem;
using Row = std::array<std::string, 4>;

// The table is addressed column first, then row; gathering the four texts lets one comparison
// cover a row.
Row RowOf(const ResultsTable& table, int row) {
  return {table.GetCellText(0, row), table.GetCellText(1, row), table.GetCellText(2, row),
          table.GetCellText(3, row)};
}

void FillRows(ResultsTable& table, const Row& texts) {
  // Row 0 is the heading row, so the data rows run from 1 to 100.
  for (int row = 1; row <= 100; ++row) {
    for (int column = 0; column < 4; ++column) {
      table.SetCellText(column, row, texts[static_cast<std::size_t>(column)]);
    }
  }
}

// Binary mode keeps "\r\n" as two bytes. A file that cannot be opened also yields an empty string,
// so this cannot tell a missing file from an empty one.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  // The temporary stream is flushed and closed at the end of the statement, so the bytes can be
  // read back at once. An existing file is truncated in place and keeps its hard links.
  std::ofstream(path, std::ios::binary) << bytes;
}

// Reads `bytes` as the content of a result file.
void ReadText(const std::string& bytes, ResultsTable& table) {
  // fmemopen takes a non-const buffer, but mode "rb" does not write to it. The stream reads
  // straight from `bytes`, which must outlive it.
  std::FILE* file = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
  // ASSERT_NE leaves the function with a plain return, so a helper that uses it must return void.
  // The calling test still carries on after such a failure.
  ASSERT_NE(file, nullptr);
  try {
    ReadResultFile(file, "memory", table, ".");
  } catch (...) {
    // The stream belongs to the caller, so it is closed here on a throw as well as after a normal
    // read.
    std::fclose(file);
    throw;
  }
  std::fclose(file);
}

class ResultFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep test processes that run at the same time out of each
    // other's folder.
    directory_ =
        fs::temp_directory_path() / ("result_file_test_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(directory_);
  }
  void TearDown() override { fs::remove_all(directory_); }

  fs::path directory_;
};

struct NumberCase {
  double value;
  const char* text;
};

TEST(ResultFileNumber, IsPrintfGeneralWithSixDigits) {
  for (const NumberCase& c : {NumberCase{10, "10"},
                              {1000, "1000"},
                              {0, "0"},
                              {1.12, "1.12"},
                              {0.0001, "0.0001"},
                              {0.00004, "4e-05"},
                              {123457, "123457"},
                              {1234570, "1.23457e+06"},
                              {1e16, "1e+16"},
                              {2.5e-100, "2.5e-100"},
                              {-0.5, "-0.5"},
                              {0.91234, "0.91234"},
                              {12340, "12340"}}) {
    EXPECT_EQ(ResultFileNumber(c.value), c.text);
  }
}

TEST_F(ResultFileTest, SavesExactlyTheDocumentedBytes) {
  ResultsTable table;
  FillRows(table, {"0300", "0.91234", "1.00000E+16", "1.23400E+04"});
  const fs::path path = directory_ / "result.txt";
  SaveResultFile(table, path.string(), ".");
  std::string expected;
  // The numbers are written anew from their values, not copied as cell texts: "0300" loses its
  // leading zero and "1.23400E+04" becomes 12340. A space follows the fourth number too, before
  // the line end.
  for (int line = 0; line < 100; ++line) expected += "300 0.91234 1e+16 12340 \r\n";
  EXPECT_EQ(ReadBytes(path), expected);
}

TEST_F(ResultFileTest, WritesAPointWhateverTheTablesSeparator) {
  std::string separator(",");
  ResultsTable table;
  FillRows(table, {"0300", "0,91234", "1,00000E+16", "1,23400E+04"});
  // The first line is 26 bytes long: 24 for the four numbers with their spaces, and 2 for the line
  // end.
  EXPECT_EQ(ResultFileText(table, separator).substr(0, 26), "300 0.91234 1e+16 12340 \r\n");
}

TEST_F(ResultFileTest, ReplacesAnExistingFile) {
  const fs::path path = directory_ / "old.txt";
  // The old file is longer than the 2200 bytes of the new one (100 lines of 22), so a tail left
  // over from it would show in the size.
  WriteBytes(path, std::string(10000, 'x'));
  ResultsTable table;
  FillRows(table, {"0010", "1.09290", "6.28937E+02", "0.00000E+00"});
  SaveResultFile(table, path.string(), ".");
  EXPECT_EQ(fs::file_size(path), 100u * std::string("10 1.0929 628.937 0 \r\n").size());
}

// The cells of a row are read right to left, and a bad one stops the save before the file is
// touched.
TEST_F(ResultFileTest, BadCellLeavesTheFormerFileAsItWas) {
  const fs::path path = directory_ / "keep.txt";
  WriteBytes(path, "former content");
  ResultsTable table;
  FillRows(table, {"0010", "1.09290", "6.28937E+02", "0.00000E+00"});
  // Two cells of row 60 are bad, in columns 0 and 2. The message can quote only the one read
  // first, and "bad n" from column 2 proves the order.
  table.SetCellText(0, 60, "bad T");
  table.SetCellText(2, 60, "bad n");
  try {
    SaveResultFile(table, path.string(), ".");
    FAIL() << "no error";
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message(), "'bad n' は浮動小数点数ではありません");
  }
  EXPECT_EQ(ReadBytes(path), "former content");

  const fs::path fresh = directory_ / "fresh.txt";
  // The cells of a new table are empty, and an empty text is no number. The conversion therefore
  // fails before a file of that name is created.
  EXPECT_THROW(SaveResultFile(ResultsTable(), fresh.string(), "."), EConvertError);
  EXPECT_FALSE(fs::exists(fresh));
}

TEST_F(ResultFileTest, SaveFailuresNameTheFileAndTheReason) {
  ResultsTable table;
  FillRows(table, {"0010", "1.09290", "6.28937E+02", "0.00000E+00"});
  const std::string missingFolder = (directory_ / "no" / "such" / "folder.txt").string();
  try {
    SaveResultFile(table, missingFolder, ".");
    FAIL() << "no error";
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.Message(),
              "'" + missingFolder + "' に保存できません: ファイルまたはフォルダーがありません");
  }
  // Neither a folder nor a device is replaced by a file.
  for (const std::string& path : {directory_.string(), std::string("/dev/full")}) {
    try {
      SaveResultFile(table, path, ".");
      ADD_FAILURE() << "no error for " << path;
    } catch (const EInOutError& error) {
      EXPECT_EQ(error.Message(), "'" + path + "' は通常のファイルではありません");
    }
  }
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// A save keeps what makes the file the user's: its mode, its other names, its symbolic links.
TEST_F(ResultFileTest, SaveKeepsModeLinksAndSymbolicLinks) {
  ResultsTable table;
  FillRows(table, {"0010", "1.09290", "6.28937E+02", "0.00000E+00"});
  // The expected bytes come from the same function that the tests above compare with literal text,
  // so this test can look at the file's identity alone.
  const std::string saved = ResultFileText(table, ".");

  const fs::path path = directory_ / "mode.txt";
  WriteBytes(path, "old");
  // This is mode 0640, set after the file exists so that the umask has no say in it.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  SaveResultFile(table, path.string(), ".");
  EXPECT_EQ(ReadBytes(path), saved);
  EXPECT_EQ(fs::status(path).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  const fs::path other = directory_ / "other-name.txt";
  fs::create_hard_link(path, other);
  // Truncating in place puts "old" under both names. The save through the second name must then
  // show under the first, which it would not if a new file had taken over that name.
  WriteBytes(path, "old");
  SaveResultFile(table, other.string(), ".");
  EXPECT_EQ(ReadBytes(path), saved);
  // A replaced directory entry would leave this file with a link count of 1.
  EXPECT_EQ(fs::hard_link_count(path), 2u);

  const fs::path link = directory_ / "link.txt";
  const fs::path target = directory_ / "target.txt";
  WriteBytes(target, "old");
  // The save has to go through the link: the link must still be one afterwards, and the new bytes
  // must be in its target.
  fs::create_symlink(target, link);
  SaveResultFile(table, link.string(), ".");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadBytes(target), saved);

  const fs::path nowhere = directory_ / "nowhere.txt";
  // The folder in the link's target does not exist either, so the check below also proves that the
  // save made no folder.
  fs::create_symlink(directory_ / "missing" / "file.txt", nowhere);
  try {
    SaveResultFile(table, nowhere.string(), ".");
    FAIL() << "no error";
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.Message(), "'" + nowhere.string() + "' はリンク先のないシンボリックリンクです");
  }
  EXPECT_FALSE(fs::exists(directory_ / "missing"));
  // Nothing is left beside the files but the files.
  EXPECT_EQ(std::distance(fs::directory_iterator(directory_), fs::directory_iterator()), 5);
}

// A file system that runs out of space during the save: the former file stays byte for byte,
// and a new name is left without a file. Needs the right to mount a small tmpfs (root).
class FullFileSystemTest : public ResultFileTest {
 protected:
  void SetUp() override {
    ResultFileTest::SetUp();
    // Three pages, which the two files of the test and a filler fill.
    if (::mount("tmpfs", directory_.c_str(), "tmpfs", 0, "size=12k") != 0) {
      GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno)
                   << "); the full-disk case is not checked";
    }
    mounted_ = true;
    WriteBytes(directory_ / "filler", std::string(4096, 'f'));
  }
  void TearDown() override {
    // The unmount has to come first, since a mount point cannot be removed. TearDown also runs
    // after a skip, when nothing was mounted, hence the flag.
    if (mounted_) ::umount(directory_.c_str());
    ResultFileTest::TearDown();
  }
  // Set only after mount succeeded, so that TearDown does not unmount something this test did not
  // mount.
  bool mounted_ = false;
};

TEST_F(FullFileSystemTest, FailedSaveKeepsTheFormerFileAndLeavesNoNewOne) {
  ResultsTable table;  // 4,400 bytes: more than the page that the former file holds
  FillRows(table, {"-0300", "-0.91234", "-1.23457E+16", "-9.87654E-100"});
  const fs::path former = directory_ / "former.txt";
  WriteBytes(former, "former content\r\n");
  const fs::path secondName = directory_ / "second-name.txt";
  fs::create_hard_link(former, secondName);  // rewritten in place, after reserving the space
  const fs::path single = directory_ / "single.txt";
  WriteBytes(single, "single content\r\n");
  // The test depends on this: with 4096-byte pages the filler, former.txt and single.txt take one
  // page apiece. With a page to spare, the saves below might succeed.
  ASSERT_EQ(fs::space(directory_).available, 0u);

  // One file has two names and the other has one. The save may treat them differently, since a
  // second name rules out swapping in a new file, yet both must keep their content.
  for (const fs::path& path : {former, single}) {
    try {
      SaveResultFile(table, path.string(), ".");
      ADD_FAILURE() << "no error for " << path;
    } catch (const EInOutError& error) {
      EXPECT_NE(error.Message().find("デバイスに空き領域がありません"), std::string::npos)
          << error.Message();
    }
  }
  EXPECT_EQ(ReadBytes(former), "former content\r\n");
  EXPECT_EQ(ReadBytes(single), "single content\r\n");
  const fs::path fresh = directory_ / "fresh.txt";
  EXPECT_THROW(SaveResultFile(table, fresh.string(), "."), EInOutError);
  EXPECT_FALSE(fs::exists(fresh));
  // Expected are filler, former.txt, second-name.txt and single.txt; a temporary file left by a
  // failed save would make five.
  EXPECT_EQ(std::distance(fs::directory_iterator(directory_), fs::directory_iterator()), 4);
}

// Anything but a regular file is refused at once: a FIFO would block the read for ever.
TEST_F(ResultFileTest, OpenRefusesWhatIsNotARegularFile) {
  const fs::path fifo = directory_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ResultsTable table;
  // /dev/zero has no end of file, so a reader that accepted it would get zero bytes without limit.
  for (const std::string& path : {fifo.string(), std::string("/dev/zero")}) {
    try {
      OpenResultFile(path, table, ".");
      ADD_FAILURE() << "no error for " << path;
    } catch (const EInOutError& error) {
      EXPECT_EQ(error.Message(), "'" + path + "' は通常のファイルではありません");
    }
  }
  FillRows(table, {"0010", "1.09290", "6.28937E+02", "0.00000E+00"});
  // Opening a FIFO for writing blocks as well while no reader has it open, so saving must check
  // the kind of file before it opens the path.
  EXPECT_THROW(SaveResultFile(table, fifo.string(), "."), EInOutError);
  EXPECT_TRUE(fs::is_fifo(fifo));
  // A link to a pipe (as /dev/stdout is under "| cat") leads to no path, but is no dangling link.
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  // On Linux this link reads like "pipe:[123]", which names no existing path, although opening it
  // does reach the pipe. The message must therefore speak of the kind of file, not of a missing
  // target.
  const std::string toPipe = "/proc/self/fd/" + std::to_string(pipe[1]);
  try {
    SaveResultFile(table, toPipe, ".");
    ADD_FAILURE() << "saved into a pipe";
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.Message(), "'" + toPipe + "' は通常のファイルではありません");
  }
  ::close(pipe[0]);
  ::close(pipe[1]);
}

// A temperature as the table writes it, four digits with leading zeros.
static std::string FourDigits(int value) {
  char text[8];
  // Values below 1000 are padded, so 10 becomes "0010"; larger ones keep their digits, and
  // snprintf cuts what would not fit the buffer.
  std::snprintf(text, sizeof text, "%04d", value);
  return text;
}

TEST_F(ResultFileTest, SavedTableOpensToTheSameTexts) {
  ResultsTable table;
  for (int row = 1; row <= 100; ++row) {
    table.SetCellText(0, row, FourDigits(row * 10));
    // The texts have at most six significant digits, which is what the file keeps, so nothing is
    // lost on the way. Row 7, for example, gets "0.51007" here and "1.23457E+17" in the next
    // column.
    table.SetCellText(1, row, "0.5" + std::to_string(1000 + row));
    table.SetCellText(2, row, "1.23457E+" + std::to_string(10 + row % 10));
    // The exponents run from -101 to -200, beyond the range of a float, and every seventh row
    // holds a zero.
    table.SetCellText(3, row,
                      row % 7 == 0 ? "0.00000E+00" : "9.87654E-" + std::to_string(100 + row));
  }
  table.SetCellText(0, 100, "1000");
  const fs::path path = directory_ / "round.txt";
  SaveResultFile(table, path.string(), ".");
  ResultsTable opened;
  OpenResultFile(path.string(), opened, ".");
  for (int row = 1; row <= 100; ++row) EXPECT_EQ(RowOf(opened, row), RowOf(table, row)) << row;
}

TEST_F(ResultFileTest, OpenFailuresLeaveTheTableAsItWas) {
  ResultsTable table;
  FillRows(table, {"0010", "1.09290", "6.28937E+02", "0.00000E+00"});
  const fs::path empty = directory_ / "empty.txt";
  WriteBytes(empty, "");
  // A heading fails at the very first number and the letter below at the third. A file that breaks
  // off within its first row is an error, while one that breaks off later still fills the table.
  const fs::path heading = directory_ / "heading.txt";
  WriteBytes(heading, "T EF n p\r\n10 1 2 3 \r\n");
  const fs::path letter = directory_ / "letter.txt";
  WriteBytes(letter, "10 1.1 x 3 \r\n");
  const std::string missing = (directory_ / "missing.txt").string();
  for (const std::string& path :
       {missing, empty.string(), heading.string(), letter.string(), directory_.string()}) {
    try {
      OpenResultFile(path, table, ".");
      ADD_FAILURE() << "no error for " << path;
    } catch (const EInOutError& error) {
      // rfind with position 0 tests whether the message starts with the quoted path; the reason
      // after it differs from case to case.
      EXPECT_EQ(error.Message().rfind("'" + path + "' ", 0), 0u) << error.Message();
    }
    EXPECT_EQ(RowOf(table, 1), (Row{"0010", "1.09290", "6.28937E+02", "0.00000E+00"}));
    EXPECT_EQ(RowOf(table, 100), (Row{"0010", "1.09290", "6.28937E+02", "0.00000E+00"}));
  }
  // The loop above has already shown that this path raises, so only the exact wording is compared
  // here.
  try {
    OpenResultFile(missing, table, ".");
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.Message(),
              "'" + missing + "' を開けません: ファイルまたはフォルダーがありません");
  }
}

struct ReaderCase {
  const char* name;
  std::string text;
  std::vector<std::pair<int, Row>> rows;  // expected texts of some rows
};

// Prints the name alone, because the text of a case can run to 100 lines.
void PrintTo(const ReaderCase& c, std::ostream* out) { *out << c.name; }

// Line k holds 10k, 0.5, 1e+16 and k. The first and last numbers identify the line, so a repeated
// row shows which one it was copied from.
std::string Lines(int count, const char* ending = "\r\n") {
  std::string text;
  for (int line = 1; line <= count; ++line) {
    text += std::to_string(line * 10) + " 0.5 1e+16 " + std::to_string(line) + ending;
  }
  return text;
}

class ResultFileReader : public testing::TestWithParam<ReaderCase> {};

TEST_P(ResultFileReader, ReadsTheNumbersIntoTheRows) {
  std::string separator(".");
  ResultsTable table;
  ReadText(GetParam().text, table);
  for (const auto& [row, texts] : GetParam().rows) EXPECT_EQ(RowOf(table, row), texts) << row;
  EXPECT_EQ(table.GetCellText(0, 0), "");  // the heading row is never written
}

const Row kRow50{"0500", "0.50000", "1.00000E+16", "5.00000E+01"};

INSTANTIATE_TEST_SUITE_P(
    Cases, ResultFileReader,
    testing::Values(
        ReaderCase{"fifty_lines",
                   Lines(50),
                   {{1, {"0010", "0.50000", "1.00000E+16", "1.00000E+00"}},
                    {50, kRow50},
                    {51, kRow50},
                    {100, kRow50}}},
        ReaderCase{"two_numbers_on_the_last_line",
                   Lines(49) + "700 0.25 \r\n",
                   {{49, {"0490", "0.50000", "1.00000E+16", "4.90000E+01"}},
                    {50, {"0700", "0.25000", "1.00000E+16", "4.90000E+01"}},
                    {100, {"0700", "0.25000", "1.00000E+16", "4.90000E+01"}}}},
        ReaderCase{"five_numbers_a_line",
                   "10 0.1 1 2 20\r\n0.2 3 4 30 0.3\r\n",
                   {{1, {"0010", "0.10000", "1.00000E+00", "2.00000E+00"}},
                    {2, {"0020", "0.20000", "3.00000E+00", "4.00000E+00"}}}},
        ReaderCase{"other_forms_of_a_number",
                   "3e2 +300 300.0 .5e1 \r\n",
                   {{1, {"0300", "300.00000", "3.00000E+02", "5.00000E+00"}}}},
        ReaderCase{"decimal_comma_ends_reading",
                   "10 0.5 1 2 20 0,5 3 4 30 1 1 1",
                   {{2, {"0020", "0.00000", "1.00000E+00", "2.00000E+00"}},
                    {3, {"0020", "0.00000", "1.00000E+00", "2.00000E+00"}}}},
        ReaderCase{"line_feeds_alone",
                   Lines(100, "\n"),
                   {{50, kRow50}, {100, {"1000", "0.50000", "1.00000E+16", "1.00000E+02"}}}},
        ReaderCase{"numbers_after_the_400th_ignored",
                   Lines(100) + "1 2 3 4\r\n",
                   {{100, {"1000", "0.50000", "1.00000E+16", "1.00000E+02"}}}},
        ReaderCase{"ctrl_z_ends_the_text", Lines(50) + "\x1A" + "510 0.9 1 1\r\n", {{51, kRow50}}},
        ReaderCase{"carriage_returns_dropped_everywhere",
                   "1\r0 0.5 1 2 \r\n",
                   {{1, {"0010", "0.50000", "1.00000E+00", "2.00000E+00"}}}},
        ReaderCase{"exponent_without_digits_fails",
                   "10 0.5 1 2 20 0.5 1e x",
                   {{2, {"0020", "0.50000", "1.00000E+00", "2.00000E+00"}}}},
        ReaderCase{"second_point_starts_the_next_number",
                   "1.5.25 1 2 \n",
                   {{1, {"1.5", "0.25000", "1.00000E+00", "2.00000E+00"}}}},
        ReaderCase{"tabs_and_form_feeds_separate",
                   "10\t0.5\v1\f2",
                   {{1, {"0010", "0.50000", "1.00000E+00", "2.00000E+00"}}}},
        ReaderCase{"byte_order_mark_passed_over",
                   "\xEF\xBB\xBF"
                   "10 0.5 1 2\r\n",
                   {{1, {"0010", "0.50000", "1.00000E+00", "2.00000E+00"}}}},
        ReaderCase{"underflow_reads_as_zero_or_subnormal",
                   "10 1e-400 -1e-400 4.9e-324",
                   {{1, {"0010", "0.00000", "0.00000E+00", "4.94066E-324"}}}}));

// Where a file runs out of numbers, the load says from which row and column the cells repeat;
// a number beyond the double range, or a text longer than 4096 bytes, is a failed read. A number
// glued to the next ("1.2.3") shifts the columns after it, and its cell is named.
struct ShortReadCase {
  const char* name;
  std::string text;
  // Rows count from 1 and columns from 0, here and in the two fields below. An empty field means
  // that the reader must not report that finding.
  std::optional<std::pair<int, int>> where;                 // row, column
  std::optional<std::pair<int, int>> cut = std::nullopt;    // a number right at the file's end
  std::optional<std::pair<int, int>> runOn = std::nullopt;  // a number glued to the next
};

void PrintTo(const ShortReadCase& c, std::ostream* out) { *out << c.name; }

class ResultFileShortRead : public testing::TestWithParam<ShortReadCase> {};

TEST_P(ResultFileShortRead, NamesTheFirstFailedRead) {
  std::string separator(".");
  ResultsTable table;
  std::FILE* file =
      fmemopen(const_cast<char*>(GetParam().text.data()), GetParam().text.size(), "rb");
  ASSERT_NE(file, nullptr);
  const std::optional<ShortRead> shortRead = ReadResultFile(file, "memory", table, separator);
  std::fclose(file);
  // The reader returns a ShortRead as soon as one of the three findings applies, and nothing for a
  // clean file.
  ASSERT_EQ(shortRead.has_value(), GetParam().where.has_value() || GetParam().cut.has_value() ||
                                       GetParam().runOn.has_value());
  // A clean file has no ShortRead to look into, and dereferencing the empty optional below would
  // be undefined.
  if (!shortRead) return;
  EXPECT_EQ(shortRead->Failed(), GetParam().where.has_value());
  if (GetParam().where) {
    EXPECT_EQ(std::pair(shortRead->row, shortRead->column), *GetParam().where);
  }
  EXPECT_EQ(shortRead->MayBeCut(), GetParam().cut.has_value());
  if (GetParam().cut) {
    EXPECT_EQ(std::pair(shortRead->cutRow, shortRead->cutColumn), *GetParam().cut);
  }
  EXPECT_EQ(shortRead->RunsOn(), GetParam().runOn.has_value());
  if (GetParam().runOn) {
    EXPECT_EQ(std::pair(shortRead->runOnRow, shortRead->runOnColumn), *GetParam().runOn);
  }
}

// Every field but the chosen one is valid, so a finding can come only from `number`. Lines count
// from 1 and columns from 0, as in ShortRead.
std::string WithNumberAt(int line, int column, const std::string& number) {
  std::string text;
  for (int row = 1; row <= 100; ++row) {
    std::string fields[4] = {std::to_string(row * 10), "0.5", "1e+16", "2"};
    if (row == line) fields[column] = number;
    text += fields[0] + " " + fields[1] + " " + fields[2] + " " + fields[3] + " \r\n";
  }
  return text;
}

// A line of WithNumberAt has 17 bytes here, so 45 bytes hold two lines and "30 0.5 1e+1". The n of
// row 3 is read as 10 and named as maybe cut, and the read of p then fails at (3, 3). The limit on
// a number's length is inclusive: 4096 digits pass and 4097 fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultFileShortRead,
    testing::Values(
        ShortReadCase{"whole_file", Lines(100), std::nullopt},
        ShortReadCase{"fifty_lines", Lines(50), std::pair(51, 0)},
        // The failed read names the place: "1" ran on into ",", where no number begins.
        ShortReadCase{"comma_in_row_3", WithNumberAt(3, 2, "1,5e16"), std::pair(3, 3)},
        // Read as the table always has, the rest of the token becoming the next cell; named.
        ShortReadCase{"second_point", WithNumberAt(4, 1, "1.09506.5"), std::nullopt, std::nullopt,
                      std::pair(4, 1)},
        ShortReadCase{"minus_inside", WithNumberAt(5, 0, "12-3"), std::nullopt, std::nullopt,
                      std::pair(5, 0)},
        ShortReadCase{"plus_inside", WithNumberAt(6, 3, "1+2"), std::nullopt, std::nullopt,
                      std::pair(6, 3)},
        ShortReadCase{"point_in_exponent", WithNumberAt(7, 2, "1e5.5"), std::nullopt, std::nullopt,
                      std::pair(7, 2)},
        ShortReadCase{"first_of_two_named",
                      [] {
                        std::string text = WithNumberAt(8, 2, "1e5.5");
                        return text.replace(text.find("\n90 0.5 "), 8, "\n90 2.2.2 ");
                      }(),
                      std::nullopt, std::nullopt, std::pair(8, 2)},
        ShortReadCase{"letter_in_row_3", WithNumberAt(3, 2, "x"), std::pair(3, 2)},
        ShortReadCase{"beyond_the_range", WithNumberAt(7, 1, "1e999"), std::pair(7, 1)},
        ShortReadCase{"negative_beyond", WithNumberAt(7, 3, "-1e400"), std::pair(7, 3)},
        ShortReadCase{"4096_digits_read", WithNumberAt(9, 0, std::string(4096, '0')), std::nullopt},
        ShortReadCase{"4097_digits_fail", WithNumberAt(9, 0, std::string(4097, '0')),
                      std::pair(9, 0)},
        // Ends inside row 3's n: read as 1e+1, named as maybe cut.
        ShortReadCase{"cut_inside_a_number", WithNumberAt(3, 2, "1e+16").substr(0, 45),
                      std::pair(3, 3), std::pair(3, 2)},
        // All 400 numbers, but no line end after the last one.
        ShortReadCase{"no_line_end_after_the_last", Lines(100).substr(0, Lines(100).size() - 2),
                      std::nullopt, std::pair(100, 3)},
        // A space after the last number: nothing to say.
        ShortReadCase{"space_after_the_last", Lines(100, " "), std::nullopt}));

TEST(ResultFile, ShortReadMessageNamesTheCellThatMayBeCut) {
  // The braces give the failed row and column, then those of the number that may be cut. Rows
  // start at 1, so a row of 0 means that the finding does not apply.
  EXPECT_EQ(ShortReadMessage("a.txt", {0, 0, 100, 3}),
            "'a.txt' は 100 行目 p(T) の数値の直後で終わっています。この数値は途中で切れているかも"
            "しれません。");
  // A file that ends right after the last number of row 6 fails at the first cell of row 7. The
  // message then gives both findings, the failed read first.
  EXPECT_EQ(ShortReadMessage("a.txt", {7, 0, 6, 3}),
            "'a.txt' の 7 行目 T[K] から読み取れませんでした。以降の行は直前の値の繰り返しです。"
            "'a.txt' は 6 行目 p(T) の数値の直後で終わっています。この数値は途中で切れているかも"
            "しれません。");
}

// Temperatures that are not whole (a 2.5 K grid) are shown as the file holds them, and saved so:
// the file read and written again is the same file. Whole ones keep the table's four digits. The
// table's separator is ",", which the file never uses.
TEST(ResultFile, KeepsTemperaturesThatAreNotWhole) {
  for (const auto& [step, shown] :
       {std::pair(2.5, "2,5"), std::pair(0.125, "0,125"), std::pair(10.0, "0010")}) {
    std::string text;
    for (int row = 1; row <= 100; ++row) {
      // ResultFileNumber writes the temperatures in the form a save uses, so a byte-for-byte
      // comparison is fair: row 1 of the 2.5 grid starts with "2.5".
      text += ResultFileNumber(row * step) + " 1.08398 8.10747e-58 0 \r\n";
    }
    std::FILE* file = fmemopen(text.data(), text.size(), "rb");
    ASSERT_NE(file, nullptr);
    ResultsTable table;
    EXPECT_FALSE(ReadResultFile(file, "grid", table, ","));
    std::fclose(file);
    EXPECT_EQ(table.GetCellText(0, 1), shown);
    // Equal text proves that the temperatures got through the table unrounded, although it shows
    // them with a comma or padded to four digits.
    EXPECT_EQ(ResultFileText(table, ","), text) << step;
  }
}

TEST(ResultFile, ShortReadMessageNamesTheNumberThatRunsOn) {
  // The last two numbers are the row and column of the number that runs on; the zeros before them
  // switch the other two findings off.
  EXPECT_EQ(
      ShortReadMessage("a.txt", {0, 0, 0, 0, 4, 1}),
      "'a.txt' の 4 行目 EF(T)[eV] の数値の後に、空白も改行もなく文字が続いています。以降の列は"
      "ずれているかもしれません。");
}

TEST(ResultFile, ShortReadMessageNamesRowAndColumn) {
  // Members left out of the braces are zero, so only the failed read is reported. Column 2 is
  // named by its heading, n(T).
  EXPECT_EQ(ShortReadMessage("a.txt", {3, 2}),
            "'a.txt' の 3 行目 n(T) から読み取れませんでした。以降の行は直前の値の繰り返しです。");
  EXPECT_EQ(ShortReadMessage("a.txt", {51, 0}),
            "'a.txt' の 51 行目 T[K] から読み取れませんでした。以降の行は直前の値の繰り返しです。");
}

// A huge number is not kept whole: the reader stops right after the limit.
TEST(ResultFile, ReadsNoFurtherThanTheLongestNumberText) {
  // A real temporary file lets ftell tell how far the reader went; the system removes it when it
  // is closed.
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  // These four numbers fill row 1, so the endless run of nines is the first number of row 2, where
  // the failure must be reported.
  const std::string head = "10 0.5 1 2 ";
  std::fputs(head.c_str(), file);
  const std::string chunk(1 << 16, '9');
  for (int i = 0; i < 64; ++i) std::fwrite(chunk.data(), 1, chunk.size(), file);  // 4 MiB
  std::rewind(file);
  ResultsTable table;
  const std::optional<ShortRead> shortRead = ReadResultFile(file, "huge", table, ".");
  ASSERT_TRUE(shortRead.has_value());
  EXPECT_EQ(shortRead->row, 2);
  // ftell counts the bytes taken from the stream, not those the library has buffered. The extra 1
  // is the byte that shows the number to be over the limit.
  EXPECT_LE(std::ftell(file), static_cast<long>(head.size() + kLongestNumberText + 1));
  std::fclose(file);
}

}  // namespace
