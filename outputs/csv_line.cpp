/*
 * Joins fields or numbers with commas; fields go in as they are, without quoting, so the caller
 * must pass none that holds a comma, quote or line end.
 */
#include "outputs/csv_line.h"

#include "number_texts/number_format.h"

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += fields[i];
  }
  return line;
}

std::string CsvLine(const std::vector<double>& values) {
  std::string line;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) line += ',';
    line += ShortestText(values[i]);
  }
  return line;
}
