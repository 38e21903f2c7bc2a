// Any bytes read as a result file either load or raise EInOutError, and what loads is, in every
// data cell, a text the column's pattern writes: it reads back and formats to itself again (a
// number beyond the double range is a failed read, so no "INF" can load). Where the load reports
// that the file ran out, the cells from that place on repeat the values before it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <unordered_set>

#include "base/exceptions.h"
#include "number_texts/number_format.h"
#include "number_texts/number_parse.h"
#include "number_texts/result_file.h"

namespace {

constexpr NumberPattern kColumnPatterns[] = {NumberPattern::Whole, NumberPattern::FiveDecimals,
                                             NumberPattern::Scientific, NumberPattern::Scientific};

// Most cells of a load repeat a few texts, and the same texts come back input after input: each
// distinct text of a column is checked once. The memory stays bounded by starting afresh.
constexpr std::size_t kCheckedTextsKept = 1 << 20;

void CheckCell(const std::string& text, int column) {
  static std::unordered_set<std::string> checked[4];
  std::unordered_set<std::string>& seen = checked[column];
  if (seen.count(text) != 0) return;
  try {
    const long double value = ParseNumber(text, ".");
    const auto shows = [&](NumberPattern pattern) {
      return FormatNumber(pattern, value, ".") == text;
    };
    // Temperatures are whole, or shown to three decimals when the file holds one that is not.
    if (!shows(kColumnPatterns[column]) &&
        !(column == 0 && shows(NumberPattern::UpToThreeDecimals))) {
      std::abort();
    }
  } catch (const EConvertError&) {
    std::abort();
  }
  if (seen.size() == kCheckedTextsKept) seen.clear();
  seen.insert(text);
}

const std::string& Cell(const ResultsTable& table, int column, int row) {
  return table.GetCellText(column, row);
}

// From the first failed read on, every cell repeats the one above it.
void CheckRepeats(const ResultsTable& table, const ShortRead& where) {
  if (where.row < 2 || where.row > ResultsTable::kLastDataRow) std::abort();
  if (where.column < 0 || where.column >= ResultsTable::kColumnCount) std::abort();
  for (int row = where.row; row <= ResultsTable::kLastDataRow; ++row) {
    for (int column = row == where.row ? where.column : 0; column < ResultsTable::kColumnCount;
         ++column) {
      if (Cell(table, column, row) != Cell(table, column, row - 1)) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;  // fmemopen needs at least one byte; the empty file is a unit test
  // Read only: fmemopen in "rb" mode does not write to the buffer.
  std::FILE* file = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
  if (file == nullptr) return 0;
  ResultsTable table;
  std::optional<ShortRead> shortRead;
  try {
    shortRead = ReadResultFile(file, "fuzz", table, ".");
  } catch (const EInOutError&) {
    std::fclose(file);
    for (int row = 0; row < ResultsTable::kRowCount; ++row) {
      for (int column = 0; column < ResultsTable::kColumnCount; ++column) {
        if (!Cell(table, column, row).empty()) std::abort();  // a failed load changes nothing
      }
    }
    return 0;
  }
  std::fclose(file);
  const std::string* above[ResultsTable::kColumnCount] = {};
  for (int row = ResultsTable::kFirstDataRow; row <= ResultsTable::kLastDataRow; ++row) {
    for (int column = 0; column < ResultsTable::kColumnCount; ++column) {
      const std::string& cell = Cell(table, column, row);
      // A cell equal to the one above was checked with it.
      if (above[column] == nullptr || cell != *above[column]) CheckCell(cell, column);
      above[column] = &cell;
    }
  }
  if (shortRead && !shortRead->Failed() && !shortRead->MayBeCut() && !shortRead->RunsOn()) {
    std::abort();  // says nothing
  }
  if (shortRead && shortRead->Failed()) CheckRepeats(table, *shortRead);
  if (!Cell(table, 0, 0).empty()) std::abort();  // the heading row is never written
  return 0;
}
