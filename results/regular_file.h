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

// The whole text of a small file opened as OpenRegularFile opens it. A file longer than
// `mostBytes`, or holding a NUL byte (not a text), throws EInOutError naming the file.
std::string ReadTextFile(const std::string& path, std::size_t mostBytes);
