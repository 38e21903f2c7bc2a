#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "number_texts/results_table.h"

// The result file: the 100 data rows of the table, one line each, T, EF, n and p as printf %g
// with six significant digits and "." as the point, every number followed by a space, CR LF
// line ends. `separator` is the decimal separator of the table's texts, which the file never
// uses.

// The file's text for the table. Reads the cells of each row right to left (p, n, EF, T) and
// throws EConvertError at the first that is not a number.
std::string ResultFileText(const ResultsTable& table, std::string_view separator);

// One number as the file writes it.
std::string ResultFileNumber(double value);

// Writes the table's data rows to `path`, replacing what the file held. Every cell is converted
// before the file is touched, so a bad cell (EConvertError) leaves the file as it was. The new
// content is complete on the disk before it replaces the old, so a save that fails (a full disk)
// leaves the former file byte for byte and no file under a new name; the file keeps its owner,
// mode, hard links and symbolic links. Failures throw EInOutError naming the file and the reason.
void SaveResultFile(const ResultsTable& table, const std::string& path, std::string_view separator);

// Where a load ran out of numbers: the data row (1 to 100) and column (0 to 3) of the first
// read that failed, or row 0 when every number was read. The cells from there on repeat the
// values read last. A file that ends right after a number, with no line end, may have been cut
// inside that number: its cell is named too (cutRow 1 to 100, else 0).
// A number read whole but followed by a character that is neither a space nor a line end
// ("1.2.3", "12-3", "1e5.5") runs on into the next number: the rest is read as the next cell, so
// the columns after it may be shifted. The first such cell is named too (runOnRow 1 to 100,
// else 0).
struct ShortRead {
  int row = 0;
  int column = 0;
  int cutRow = 0;
  int cutColumn = 0;
  int runOnRow = 0;
  int runOnColumn = 0;

  bool Failed() const { return row > 0; }
  bool MayBeCut() const { return cutRow > 0; }
  bool RunsOn() const { return runOnRow > 0; }
};

// The notice for a load that ran out of numbers, may have been cut or has a number that runs
// on, naming the file, the rows and the columns.
std::string ShortReadMessage(const std::string& name, const ShortRead& where);

// A number text longer than this many bytes is a failed read; nothing beyond it is kept.
inline constexpr std::size_t kLongestNumberText = 4096;

// Reads the first 400 numbers of a result file into the data rows, four to a row. CR bytes are
// dropped and a Ctrl-Z byte ends the text; white space and line ends only separate numbers.
// A read fails at the end of the text, at a character that cannot begin a number, on a number
// text longer than kLongestNumberText bytes or beyond the double range; from the first failure
// on, the remaining cells repeat the last values read, and the place is returned. The table is
// left unchanged, and EInOutError thrown, when the file cannot be opened or read, is not a
// regular file, or when T, EF, n and p cannot each be read once. Nothing is returned for a file
// read whole that ends in a line end or a space and whose numbers all end in a space or a line
// end.
std::optional<ShortRead> OpenResultFile(const std::string& path, ResultsTable& table,
                                        std::string_view separator);

// The same, from an open stream; `name` is the file's name for the messages.
std::optional<ShortRead> ReadResultFile(std::FILE* file, const std::string& name,
                                        ResultsTable& table, std::string_view separator);
