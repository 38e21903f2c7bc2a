#pragma once

#include <string>
#include <vector>

// One line of the CSV outputs, without its line end: the keys (or fields, an empty one left
// empty), or the numbers in their shortest exact texts, separated by ",".
std::string CsvLine(const std::vector<std::string>& fields);
std::string CsvLine(const std::vector<double>& values);
