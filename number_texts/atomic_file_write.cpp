#include "number_texts/atomic_file_write.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <memory>

#include "base/error_reason.h"
#include "base/exceptions.h"
#include "number_texts/results_messages.h"

namespace {

struct Descriptor {
  explicit Descriptor(int value) : fd(value) {}
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  // Closes now and reports whether the close succeeded.
  bool Close() {
    const int closing = fd;
    fd = -1;
    return ::close(closing) == 0;
  }
  int fd;
};

class SaveTarget {
 public:
  explicit SaveTarget(const std::string& path) : path_(path) {}

  [[noreturn]] void CannotOpen(int error) const {
    throw EInOutError(Say(kCannotSave, {path_, ErrorReason(error)}));
  }
  [[noreturn]] void CannotWrite(int error) const {
    throw EInOutError(Say(kWriteFailed, {path_, ErrorReason(error)}));
  }
  [[noreturn]] void NotRegular() const { throw EInOutError(Say(kNotARegularFile, {path_})); }
  [[noreturn]] void DanglingLink() const { throw EInOutError(Say(kDanglingLink, {path_})); }

 private:
  const std::string& path_;
};

bool WriteAll(int fd, std::string_view content, off_t offset) {
  while (!content.empty()) {
    const ssize_t written = ::pwrite(fd, content.data(), content.size(), offset);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
    offset += written;
  }
  return true;
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The new file's name: short and independent of the target's length, so that a target whose name
// has the longest length a folder allows still saves.
std::string TemporaryNameIn(const std::string& folder) { return folder + "/.carrier-XXXXXX"; }

// Writes into a new file beside `target` and renames it over `target`. Returns false, having
// changed nothing, when the new file cannot take the existing file's owner; throws on failures.
bool ReplaceByRename(const std::string& target, const struct stat* existing,
                     std::string_view content, const SaveTarget& report) {
  const std::string folder = FolderOf(target);
  std::string temporary = TemporaryNameIn(folder);
  Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
  if (file.fd < 0) {
    if (existing != nullptr) return false;  // the folder takes no new file; the file may
    report.CannotOpen(errno);
  }
  const auto fail = [&](int error) {
    ::unlink(temporary.c_str());
    report.CannotWrite(error);
  };
  if (existing != nullptr) {
    if (::fchown(file.fd, existing->st_uid, existing->st_gid) != 0) {
      ::unlink(temporary.c_str());
      return false;
    }
    if (::fchmod(file.fd, existing->st_mode & 07777) != 0) fail(errno);
  } else if (::fchmod(file.fd, NewFileMode()) != 0) {
    fail(errno);
  }
  if (!WriteAll(file.fd, content, 0) || ::fsync(file.fd) != 0) fail(errno);
  if (!file.Close()) fail(errno);
  if (::rename(temporary.c_str(), target.c_str()) != 0) fail(errno);
  // The rename itself reaches the disk with the folder.
  Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.fd >= 0) ::fsync(directory.fd);
  return true;
}

}  // namespace

int ReserveFileSpace(int fd, off_t size) {
#ifdef __EMSCRIPTEN__
  // The WebAssembly build's file system lives in memory and has no reservation of its own.
  static_cast<void>(fd);
  static_cast<void>(size);
  return 0;
#else
  // Keeps the size: a reservation that fails part way leaves the file's content as it was.
  if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) == 0) return 0;
  return errno;
#endif
}

void RewriteFileInPlace(const std::string& path, std::string_view content,
                        SpaceReservation reserve) {
  const SaveTarget report(path);
  Descriptor file(::open(path.c_str(), O_RDWR | O_CLOEXEC));
  if (file.fd < 0) report.CannotOpen(errno);
  struct stat former {};
  if (::fstat(file.fd, &former) != 0) report.CannotOpen(errno);
  const auto size = static_cast<off_t>(content.size());
  const off_t formerSize = former.st_size;
  if (size > 0) {
    const int error = reserve(file.fd, size);
    if (error != 0 && error != EOPNOTSUPP && error != ENOSYS) report.CannotWrite(error);
  }
  // Whatever goes past the former end is written first: if the disk cannot take it, the file is
  // cut back to its former size and its content was never touched.
  if (size > formerSize) {
    if (!WriteAll(file.fd, content.substr(static_cast<std::size_t>(formerSize)), formerSize) ||
        ::fsync(file.fd) != 0) {
      const int error = errno;
      if (::ftruncate(file.fd, formerSize) == 0) ::fsync(file.fd);
      report.CannotWrite(error);
    }
  }
  const std::string_view head =
      content.substr(0, static_cast<std::size_t>(std::min(size, formerSize)));
  if (!WriteAll(file.fd, head, 0) || ::ftruncate(file.fd, size) != 0 || ::fsync(file.fd) != 0) {
    report.CannotWrite(errno);
  }
  if (!file.Close()) report.CannotWrite(errno);
}

namespace {

// The mode bits of a file made read-only refuse a save, whoever saves (root too); another user's
// file this user may not write is refused as well.
bool WriteForbidden(const std::string& target, const struct stat& existing) {
  return (existing.st_mode & S_IWUSR) == 0 || ::access(target.c_str(), W_OK) != 0;
}

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view content) {
  const SaveTarget report(path);
  std::string target = path;
  struct stat link {};
  if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                         &std::free);
    if (!resolved) {
      // A link to a pipe or a terminal (/dev/stdout, /proc/self/fd/1) names no path, yet leads
      // somewhere: such a file is refused as not regular.
      struct stat followed {};
      if (errno == ENOENT && ::stat(path.c_str(), &followed) == 0) report.NotRegular();
      if (errno == ENOENT) report.DanglingLink();
      report.CannotOpen(errno);
    }
    target = resolved.get();
  }

  struct stat existing {};
  if (::stat(target.c_str(), &existing) != 0) {
    if (errno != ENOENT) report.CannotOpen(errno);
    ReplaceByRename(target, nullptr, content, report);
    return;
  }
  if (!S_ISREG(existing.st_mode)) report.NotRegular();
  if (WriteForbidden(target, existing)) report.CannotOpen(EACCES);
  if (existing.st_nlink > 1 || !ReplaceByRename(target, &existing, content, report)) {
    RewriteFileInPlace(target, content, ReserveFileSpace);
  }
}
