#include "outputs/csv_line.h"

#include "number_texts/number_format.h"

std::string CsvLine(const std::vector<std::string>& keys) {
  std::string line;
  for (const std::string& key : keys) {
    if (!line.empty()) line += ',';
    line += key;
  }
  return line;
}

std::string CsvLine(const std::vector<double>& values) {
  std::string line;
  for (double value : values) {
    if (!line.empty()) line += ',';
    line += ShortestText(value);
  }
  return line;
}
