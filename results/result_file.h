#pragma once

#include <cstdio>
#include <string>

#include "results/results_table.h"

// The result file: the 100 data rows of the table, one line each, T, EF, n and p as printf %g
// with six significant digits and "." as the point, every number followed by a space, CR LF
// line ends.

// The file's text for the table. Reads the cells of each row right to left (p, n, EF, T) and
// throws EConvertError at the first that is not a number.
std::string ResultFileText(const ResultsTable& table);

// One number as the file writes it.
std::string ResultFileNumber(double value);

// Writes the table's data rows to `path`, replacing what the file held. Every cell is converted
// before the file is touched, so a bad cell (EConvertError) leaves the file as it was. A file
// that cannot be opened, written or closed throws EInOutError naming the file and the reason.
void SaveResultFile(const ResultsTable& table, const std::string& path);

// Reads the first 400 numbers of a result file into the data rows, four to a row. CR bytes are
// dropped and a Ctrl-Z byte ends the text; white space and line ends only separate numbers.
// From the first read that fails on, the remaining rows repeat the last values read.
// The table is left unchanged, and EInOutError thrown, when the file cannot be opened or read,
// or when T, EF, n and p cannot each be read once.
void OpenResultFile(const std::string& path, ResultsTable& table);

// The same, from an open stream; `name` is the file's name for the messages.
void ReadResultFile(std::FILE* file, const std::string& name, ResultsTable& table);
