/*
 * Opens regular files for reading and reads small texts whole. OpenRegularFile checks the
 * descriptor it has already opened, then wraps it in a File; ReadTextFile reads from that or from
 * standard input and checks the text before returning it. Failures leave as EInOutError.
 */
#include "number_texts/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/error_reason.h"
#include "base/exceptions.h"
#include "number_texts/results_messages.h"

namespace {

[[noreturn]] void CannotOpen(const std::string& path, int error) {
  throw EInOutError(Say(kCannotOpen, {path, ErrorReason(error)}));
}

}  // namespace

File OpenRegularFile(const std::string& path) {
  // Without blocking: opening a FIFO for reading would wait for a writer, for ever.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) CannotOpen(path, errno);
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) {
    // Saved first, since close may overwrite errno.
    const int error = errno;
    ::close(descriptor);
    CannotOpen(path, error);
  }
  if (!S_ISREG(status.st_mode)) {
    ::close(descriptor);
    throw EInOutError(Say(kNotARegularFile, {path}));
  }
  ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  // Once fdopen succeeds, the File owns the descriptor; until then each failure has to close it by
  // hand.
  File file(::fdopen(descriptor, "rb"));
  if (!file) {
    const int error = errno;
    ::close(descriptor);
    CannotOpen(path, error);
  }
  return file;
}

std::string InputName(const std::string& path) { return path == "-" ? Say(kStandardInput) : path; }

std::string ReadTextFile(const std::string& path, std::size_t mostBytes) {
  const bool standardInput = path == "-";
  // Left empty for standard input, so that stdin is not closed on return.
  const File file = standardInput ? File() : OpenRegularFile(path);
  std::FILE* stream = standardInput ? stdin : file.get();
  const std::string name = InputName(path);
  std::string text;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, stream)) > 0) {
    text.append(buffer, got);
    // Checked after each block, so an endless pipe is stopped within 4096 bytes past the limit.
    if (text.size() > mostBytes) {
      throw EInOutError(Say(kFileTooLarge, {name, std::to_string(mostBytes)}));
    }
  }
  // The loop ends on 0 from fread, which means either the end or an error.
  if (std::ferror(stream)) {
    throw EInOutError(Say(kCannotRead, {name, ErrorReason(errno)}));
  }
  if (text.find('\0') != std::string::npos) {
    throw EInOutError(Say(kNotAText, {name}));
  }
  // The byte-order mark some editors put before UTF-8 text is no part of it.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  return text;
}
