#include "number_texts/atomic_file_write.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/exceptions.h"

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A file system without the fallocate call, as ext2 and some network file systems are.
int NoReservation(int, off_t) { return EOPNOTSUPP; }

// Writes until the file system is full.
void Fill(const fs::path& path) {
  std::ofstream out(path, std::ios::binary);
  const std::string block(1024, 'f');
  while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) {
  }
  out.close();
  std::ofstream(path, std::ios::binary | std::ios::app) << 'f';  // the last partial block
}

class AtomicFileWriteTest : public testing::Test {
 protected:
  void SetUp() override {
    directory_ =
        fs::temp_directory_path() / ("atomic_write_test_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(directory_);
  }
  void TearDown() override {
    if (!mountedImage_.empty()) {
      ::umount(directory_.c_str());
      fs::remove(mountedImage_);
    } else if (mounted_) {
      ::umount(directory_.c_str());
    }
    fs::remove_all(directory_);
  }
  // A small file system of `type` on the test's folder; false where mounting is not allowed.
  bool MountTmpfs(const char* size) {
    mounted_ = ::mount("tmpfs", directory_.c_str(), "tmpfs", 0, size) == 0;
    return mounted_;
  }
  bool MountExt2() {
    const fs::path image = directory_.string() + ".img";
    const std::string make = "truncate -s 256K '" + image.string() + "' && mkfs.ext2 -q -F '" +
                             image.string() + "' >/dev/null 2>&1 && mount -o loop '" +
                             image.string() + "' '" + directory_.string() + "' 2>/dev/null";
    if (std::system(make.c_str()) != 0) {
      fs::remove(image);
      return false;
    }
    mountedImage_ = image;
    return true;
  }

  fs::path directory_;
  fs::path mountedImage_;
  bool mounted_ = false;
};

TEST_F(AtomicFileWriteTest, InPlaceWithoutReservationWritesLongerAndShorterContent) {
  const fs::path path = directory_ / "table.txt";
  WriteBytes(path, "former content\r\n");
  RewriteFileInPlace(path.string(), std::string(5000, 'n'), NoReservation);
  EXPECT_EQ(ReadBytes(path), std::string(5000, 'n'));
  RewriteFileInPlace(path.string(), "short\r\n", NoReservation);
  EXPECT_EQ(ReadBytes(path), "short\r\n");
}

// With the disk full, the in-place rewrite fails and the former file keeps its bytes and its
// size, whether the space could be reserved or not.
TEST_F(AtomicFileWriteTest, InPlaceOnAFullDiskKeepsTheFormerFile) {
  if (!MountTmpfs("size=12k")) GTEST_SKIP() << "cannot mount a tmpfs: " << std::strerror(errno);
  const fs::path path = directory_ / "table.txt";
  WriteBytes(path, "former content\r\n");
  Fill(directory_ / "filler");
  for (SpaceReservation reserve : {NoReservation, &ReserveFileSpace}) {
    EXPECT_THROW(RewriteFileInPlace(path.string(), std::string(4400, 'n'), reserve), EInOutError);
    EXPECT_EQ(ReadBytes(path), "former content\r\n");
  }
}

// ext2 has no fallocate: a hard-linked table saves there, and on a full disk fails cleanly.
TEST_F(AtomicFileWriteTest, HardLinkedFileOnExt2) {
  if (!MountExt2()) GTEST_SKIP() << "cannot loop-mount an ext2 image here";
  const fs::path path = directory_ / "table.txt";
  WriteBytes(path, "former content\r\n");
  fs::create_hard_link(path, directory_ / "second-name.txt");
  WriteFileAtomically(path.string(), std::string(3000, 'n'));
  EXPECT_EQ(ReadBytes(directory_ / "second-name.txt"), std::string(3000, 'n'));
  WriteFileAtomically(path.string(), "former content\r\n");
  Fill(directory_ / "filler");
  EXPECT_THROW(WriteFileAtomically(path.string(), std::string(40000, 'n')), EInOutError);
  EXPECT_EQ(ReadBytes(path), "former content\r\n");
  EXPECT_EQ(fs::file_size(path), 16u);
}

// A file made read-only is not replaced, root or not; a new file beside it saves.
TEST_F(AtomicFileWriteTest, RefusesAReadOnlyFile) {
  const fs::path path = directory_ / "kept.txt";
  WriteBytes(path, "keep me\r\n");
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  try {
    WriteFileAtomically(path.string(), "new");
    FAIL() << "a read-only file was replaced";
  } catch (const EInOutError& error) {
    EXPECT_NE(error.Message().find("に保存できません"), std::string::npos) << error.Message();
  }
  EXPECT_EQ(ReadBytes(path), "keep me\r\n");
  WriteFileAtomically((directory_ / "new.txt").string(), "new");
  EXPECT_EQ(ReadBytes(directory_ / "new.txt"), "new");
}

// The longest name a folder allows still saves: the temporary name does not grow with it.
TEST_F(AtomicFileWriteTest, SavesUnderTheLongestName) {
  const fs::path path = directory_ / std::string(255, 'x');
  WriteFileAtomically(path.string(), "first");
  WriteFileAtomically(path.string(), "second");
  EXPECT_EQ(ReadBytes(path), "second");
  EXPECT_EQ(std::distance(fs::directory_iterator(directory_), fs::directory_iterator()), 1);
}

}  // namespace
