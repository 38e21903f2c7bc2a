#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Opens a file the user named for reading, in binary mode. Only a regular file is opened: a
// FIFO, a device or a folder is refused without waiting on it. Throws EInOutError naming the file
// and the reason.
File OpenRegularFile(const std::string& path);

// The whole text of a small file opened as OpenRegularFile opens it, or of standard input for
// the path "-" (a pipe is welcome there). A text longer than `mostBytes`, or holding a NUL byte
// (not a text), throws EInOutError naming it (InputName).
std::string ReadTextFile(const std::string& path, std::size_t mostBytes);

// How messages name what ReadTextFile reads: the path, or "standard input" for "-".
std::string InputName(const std::string& path);
