// Any bytes read as a result file either load or raise EInOutError, and what loads is, in every
// data cell, a text the column's pattern writes: it reads back (or is "NAN", "INF", "-INF") and
// formats to itself again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/exceptions.h"
#include "results/number_format.h"
#include "results/number_parse.h"
#include "results/result_file.h"

namespace {

constexpr NumberPattern kColumnPatterns[] = {NumberPattern::Whole, NumberPattern::FiveDecimals,
                                             NumberPattern::Scientific, NumberPattern::Scientific};

void CheckCell(const std::string& text, NumberPattern pattern) {
  if (text == "NAN" || text == "INF" || text == "-INF") return;
  try {
    if (FormatNumber(pattern, ParseNumber(text)) != text) std::abort();
  } catch (const EConvertError&) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;  // fmemopen needs at least one byte; the empty file is a unit test
  std::string bytes(reinterpret_cast<const char*>(data), size);
  std::FILE* file = fmemopen(bytes.data(), bytes.size(), "rb");
  if (file == nullptr) return 0;
  ResultsTable table;
  try {
    ReadResultFile(file, "fuzz", table);
  } catch (const EInOutError&) {
    std::fclose(file);
    for (int row = 0; row < ResultsTable::kRowCount; ++row) {
      for (int column = 0; column < ResultsTable::kColumnCount; ++column) {
        if (!table.GetCellText(column, row).empty()) std::abort();  // a failed load changes nothing
      }
    }
    return 0;
  }
  std::fclose(file);
  for (int row = ResultsTable::kFirstDataRow; row <= ResultsTable::kLastDataRow; ++row) {
    for (int column = 0; column < ResultsTable::kColumnCount; ++column) {
      CheckCell(table.GetCellText(column, row), kColumnPatterns[column]);
    }
  }
  if (!table.GetCellText(0, 0).empty()) std::abort();  // the heading row is never written
  return 0;
}
