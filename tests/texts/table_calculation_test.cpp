/*
 * Pins down the temperature sweep from four input texts to the 100 rows of the results table: the
 * texts of chosen rows, the order in which rows, overflow reports and errors arise, and the
 * narrowing of levels to doubles. Parameterized cases pair inputs with expected texts or messages,
 * and cell-changed handlers reveal when the table is written. The last two tests start from a
 * calculation request instead, whose temperature grid need not have the usual 10 K steps.
 */
#include "texts/table_calculation.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "base/exceptions.h"
#include "texts/request_texts.h"

namespace {

using RowTexts = std::array<std::string, 4>;

RowTexts RowOf(const ResultsTable& table, int row) {
  return {table.GetCellText(0, row), table.GetCellText(1, row), table.GetCellText(2, row),
          table.GetCellText(3, row)};
}

// Energies are in meV and come before their concentration, the donor's pair first: With("39",
// "1e16", "45", "1e10").
InputTexts With(std::string dED1, std::string ND1, std::string dEA1, std::string NA1) {
  return {std::move(dED1), std::move(ND1), std::move(dEA1), std::move(NA1)};
}

struct RowCase {
  const char* name;
  InputTexts inputs;
  // On the 10 K grid row r holds 10 * r kelvin, so row 30 is 300 K; row 0 is the heading.
  int row;
  RowTexts texts;
};

// GoogleTest finds this by argument-dependent lookup and shows the name instead of the struct's
// bytes.
void PrintTo(const RowCase& c, std::ostream* out) { *out << c.name; }

class CalculateTableRows : public testing::TestWithParam<RowCase> {};

TEST_P(CalculateTableRows, WritesTheRowsTexts) {
  ResultsTable table;
  // An empty report handler is accepted even where overflows occur, as with the inputs of
  // levels_outside_the_gap.
  CalculateTable(GetParam().inputs, table, {}, ".");
  EXPECT_EQ(RowOf(table, GetParam().row), GetParam().texts);
}

// A density too small to represent is written as 0.00000E+00, not raised as an error. The 1000 K
// row can be checked by charge balance: n - p = 6.88427E+16 - 5.88800E+16 = 9.9627E+15, just under
// the net doping of about 1e16.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalculateTableRows,
    testing::Values(RowCase{"start_up_10K",
                            StartUpInputTexts(),
                            1,
                            {"0010", "1.09290", "6.28937E+02", "0.00000E+00"}},
                    RowCase{"start_up_300K",
                            StartUpInputTexts(),
                            30,
                            {"0300", "0.96049", "9.90650E+15", "7.37747E+02"}},
                    RowCase{"start_up_1000K",
                            StartUpInputTexts(),
                            100,
                            {"1000", "0.59974", "6.88427E+16", "5.88800E+16"}},
                    RowCase{"no_impurities",
                            With("39", "0", "45", "0"),
                            1,
                            {"0010", "0.56033", "1.98622E-266", "1.98622E-266"}},
                    RowCase{"deep_donor_hole_density_underflows",
                            With("510", "1e16", "45", "1e10"),
                            1,
                            {"0010", "0.62190", "2.18576E-235", "0.00000E+00"}},
                    RowCase{"levels_outside_the_gap",
                            With("1100", "1e16", "1100", "1e10"),
                            1,
                            {"0010", "0.56595", "1.35390E-263", "2.91383E-269"}}));

TEST(CalculateTable, IntrinsicRowsHaveEqualDensities) {
  ResultsTable table;
  CalculateTable(With("39", "0", "45", "0"), table, {}, ".");
  for (int row = 1; row <= 100; ++row) {
    EXPECT_EQ(table.GetCellText(2, row), table.GetCellText(3, row)) << "row " << row;
  }
}

TEST(CalculateTable, ChargesThatNeverCrossPinTheLevelToAGapEdge) {
  // A negative concentration is not refused. Donors of -1e20 leave the net charge negative across
  // the gap, so the level ends at the lower edge, 0 eV; acceptors of -1e20 do the reverse and it
  // ends at 1.12 eV.
  for (const auto& [inputs, level] : {std::pair{With("39", "-1e20", "45", "1e10"), "0.00000"},
                                      std::pair{With("39", "1e16", "45", "-1e20"), "1.12000"}}) {
    ResultsTable table;
    CalculateTable(inputs, table, {}, ".");
    for (int row = 1; row <= 100; ++row) EXPECT_EQ(table.GetCellText(1, row), level);
  }
}

TEST(CalculateTable, OverflowsAreReportedAndTheCalculationGoesOn) {
  ResultsTable table;
  int reports = 0;
  CalculateTable(
      With("1100", "1e16", "1100", "1e10"), table, [&] { ++reports; }, ".");
  // Both reports belong to the 10 K row, as the next test shows, and the last row is still filled.
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(table.GetCellText(0, 100), "1000");
}

// Rows reach the table as they are computed: the overflow reports come while row 1 is still
// empty.
TEST(CalculateTable, WritesEachRowBeforeTheNextTemperature) {
  ResultsTable table;
  std::set<int> writtenRows;
  // A set, because each row changes several cells but should count once.
  table.SetCellChangedHandler([&](int, int row) { writtenRows.insert(row); });
  std::vector<std::size_t> rowsWrittenAtReport;
  CalculateTable(
      With("1100", "1e16", "1100", "1e10"), table,
      [&] { rowsWrittenAtReport.push_back(writtenRows.size()); }, ".");
  EXPECT_EQ(rowsWrittenAtReport, (std::vector<std::size_t>{0, 0}));
  // One entry per temperature; a reported write to the heading row would make it 101.
  EXPECT_EQ(writtenRows.size(), 100u);
}

struct ErrorCase {
  const char* name;
  InputTexts inputs;
  const char* message;
};

void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.name; }

class CalculateTableErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(CalculateTableErrors, RaiseBeforeAnyCellChanges) {
  ResultsTable table;
  CalculateTable(StartUpInputTexts(), table, {}, ".");
  // The table is filled beforehand so that clearing it or overwriting some rows would show against
  // this copy.
  ResultsTable before = table;
  int changes = 0;
  table.SetCellChangedHandler([&](int, int) { ++changes; });
  try {
    CalculateTable(GetParam().inputs, table, {}, ".");
    // FAIL returns from the test at once, so the checks below run only after an error was caught.
    FAIL() << "no error";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), GetParam().message);
  }
  // The count also catches a cell that was changed and then put back.
  EXPECT_EQ(changes, 0);
  for (int row = 0; row <= 100; ++row) EXPECT_EQ(RowOf(table, row), RowOf(before, row));
}

// The first four cases fix the reading order: donor concentration, acceptor concentration, donor
// energy, acceptor energy, which is not the order of the arguments. In the last case 2e308 meV
// gives a level near 2e305 eV, which fits a double, but divided by kT at 10 K, about 8.617e-4 eV,
// it is about 2.3e308, past the largest double of about 1.8e308.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalculateTableErrors,
    testing::Values(ErrorCase{"donor_concentration_is_read_first", With("x", "abc", "45", "1e10"),
                              "'abc' は浮動小数点数ではありません"},
                    ErrorCase{"acceptor_concentration_before_energies", With("x", "1e16", "y", "z"),
                              "'z' は浮動小数点数ではありません"},
                    ErrorCase{"donor_energy_before_acceptor_energy", With("x", "1e16", "y", "1e10"),
                              "'x' は浮動小数点数ではありません"},
                    ErrorCase{"acceptor_energy_read_last", With("39", "1e16", "4 5", "1e10"),
                              "'4 5' は浮動小数点数ではありません"},
                    ErrorCase{"line_break", With("39\n", "1e16", "45", "1e10"),
                              "'39\n' は浮動小数点数ではありません"},
                    ErrorCase{"empty", With("39", "", "45", "1e10"),
                              "'' は浮動小数点数ではありません"},
                    ErrorCase{"concentration_beyond_doubles", With("39", "1e16", "45", "1e400"),
                              "浮動小数点数のオーバーフロー"},
                    ErrorCase{"level_beyond_doubles", With("1e400", "1e16", "45", "1e10"),
                              "浮動小数点数のオーバーフロー"},
                    ErrorCase{"argument_beyond_doubles", With("2e308", "1e16", "45", "1e10"),
                              "浮動小数点数のオーバーフロー"}));

// The levels are formed from the extended values: 1e310 meV is beyond the double range, but
// the level it gives, 1e307 eV below the gap, is not.
TEST(ReadSweepInputs, FormsLevelsBeforeNarrowing) {
  const SweepInputs inputs = ReadSweepInputs(With("1e310", "1e16", "1e-330", "1e10"), ".");
  // The gap's 1.12 eV is lost beside 1e307, so the level is the negated energy within rounding.
  EXPECT_DOUBLE_EQ(inputs.ED, -1e307);
  EXPECT_EQ(inputs.EA, 0.0);  // 1e-333 eV is too small for a double: zero, without an error
  EXPECT_EQ(inputs.ND1, 1e16);
  EXPECT_EQ(inputs.NA1, 1e10);
}

// Sets only the start and step and leaves the other model texts at their defaults. The numbers
// must use the separator later passed to the reader.
ModelTexts WindowGrid(const char* first, const char* step) {
  ModelTexts texts;
  texts.firstTemperature = first;
  texts.temperatureStep = step;
  return texts;
}

TEST(CalculateIntoTable, TemperaturesThatAreNotWholeShowUpToThreeDecimals) {
  ResultsTable table;
  const CalculationRequest request =
      ReadCalculationRequest(StartUpInputTexts(), WindowGrid("2,5", "2,5"), ",");
  CalculateIntoTable(request, table, {}, ",");
  EXPECT_EQ(table.GetCellText(0, 1), "2,5");
  // Trailing zeros are dropped, so 5 K on this grid is "5", neither "5,000" nor "0005".
  EXPECT_EQ(table.GetCellText(0, 2), "5");
  EXPECT_EQ(table.GetCellText(0, 3), "7,5");
  EXPECT_EQ(table.GetCellText(0, 100), "250");
  EXPECT_EQ(table.GetCellNumber(0, 1), 2.5);
  EXPECT_EQ(table.Separator(), ",");
  // A whole grid keeps the whole pattern.
  CalculateIntoTable(ReadCalculationRequest(StartUpInputTexts(), WindowGrid("5", "5"), "."), table,
                     {}, ".");
  // The table is reused, so this also shows that the pattern and separator of the former grid do
  // not linger.
  EXPECT_EQ(table.GetCellText(0, 1), "0005");
  EXPECT_EQ(table.GetCellText(0, 100), "0500");
}

TEST(CalculateIntoTable, RefusesWhatTheTableCannotShowBeforeAnyCellChanges) {
  ResultsTable table;
  table.SetCell(0, 1, "kept", 1);
  // At three decimals both first temperatures, 0.0001 and 0.0004, would be shown as 0.
  for (const ModelTexts& texts : {WindowGrid("0.0001", "0.5"), WindowGrid("0.0004", "0.0004")}) {
    // Read outside EXPECT_THROW: the request itself is valid, and the refusal comes from writing
    // it to the table.
    const CalculationRequest request = ReadCalculationRequest(StartUpInputTexts(), texts, ".");
    EXPECT_THROW(CalculateIntoTable(request, table, {}, "."), EInvalidModel);
    EXPECT_EQ(table.GetCellText(0, 1), "kept");
  }
  ModelTexts longGrid;
  // From 1 to 200 in steps of 1 makes 200 temperatures, twice the table's 100 rows.
  longGrid.temperatures = "1:200:1";
  EXPECT_THROW(CalculateIntoTable(ReadCalculationRequest(StartUpInputTexts(), longGrid, "."), table,
                                  {}, "."),
               EInvalidModel);
  EXPECT_EQ(table.GetCellText(0, 1), "kept");
}

}  // namespace
