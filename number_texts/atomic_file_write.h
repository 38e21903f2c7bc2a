#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

// Replaces the content of the file at `path` with `content` so that a failure at any point
// (a full disk, a quota, an I/O error) leaves the former content byte for byte, and no file at
// all where there was none. Success is reported only once the content is on the disk (fsync).
//
// A file whose mode gives its owner no write permission, or that this user may not write, is
// refused as any file that cannot be opened for writing. The usual way writes a temporary file
// beside the target, gives it the target's mode and owner, and renames it over the target. A file
// with several hard links, or one whose owner cannot be given to a new file, is instead rewritten
// in place after its space is reserved (posix_fallocate), so that the links and the owner stay. A
// symbolic link is followed, and the content goes to its target; a link to nowhere is refused, and
// so is anything that is not a regular file (a FIFO, a device, a folder).
//
// Failures throw EInOutError naming `path` and the reason.
void WriteFileAtomically(const std::string& path, std::string_view content);

// Reserves `size` bytes for the file without changing its size (fallocate); returns 0 or the
// error number. EOPNOTSUPP where the file system has no such call (ext2, some network file
// systems).
using SpaceReservation = int (*)(int fd, off_t size);
int ReserveFileSpace(int fd, off_t size);

// The in-place rewrite of WriteFileAtomically's hard-linked files: the space is reserved first
// where the file system can; where it cannot, the part of `content` beyond the former end is
// written first and the file cut back to its former size if that fails. Either way a full disk
// leaves the former content and size as they were.
void RewriteFileInPlace(const std::string& path, std::string_view content,
                        SpaceReservation reserve);
