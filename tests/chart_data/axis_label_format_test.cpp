/*
 * Formats fixed values as axis labels and compares the texts exactly. Each table entry carries a
 * pattern, a value and two expected texts; a single parameterized test formats the value with a
 * point and again with a comma as decimal separator. The two tables at the end feed that test, one
 * per pattern.
 */
#include "chart_data/axis_label_format.h"

#include <gtest/gtest.h>

namespace {

struct LabelCase {
  AxisLabelPattern pattern;
  double value;
  const char* point;  // with "." as the decimal separator
  const char* comma;  // with ","
};

// GoogleTest finds this overload by argument type and names a failing case by its point text
// instead of dumping the struct's bytes.
void PrintTo(const LabelCase& c, std::ostream* out) { *out << c.point; }

class AxisLabelTest : public testing::TestWithParam<LabelCase> {};

TEST_P(AxisLabelTest, FollowsThePattern) {
  EXPECT_EQ(FormatAxisLabel(GetParam().pattern, GetParam().value, "."), GetParam().point);
  EXPECT_EQ(FormatAxisLabel(GetParam().pattern, GetParam().value, ","), GetParam().comma);
}

constexpr auto kGrouped = AxisLabelPattern::Grouped;
constexpr auto kScientific = AxisLabelPattern::Scientific;

// At most three decimals remain and trailing zeros go: 12.3456 gives 12.346. Rounding comes before
// grouping, so 999.9996 carries to 1,000, and -0.0004 rounds to a zero without its sign. With a
// decimal comma, the point becomes the grouping mark.
INSTANTIATE_TEST_SUITE_P(Grouped, AxisLabelTest,
                         testing::Values(LabelCase{kGrouped, 0, "0", "0"},
                                         LabelCase{kGrouped, 1, "1", "1"},
                                         LabelCase{kGrouped, 0.5, "0.5", "0,5"},
                                         LabelCase{kGrouped, 1.12, "1.12", "1,12"},
                                         LabelCase{kGrouped, 0.0005, "0.001", "0,001"},
                                         LabelCase{kGrouped, 0.0004, "0", "0"},
                                         LabelCase{kGrouped, -0.0004, "0", "0"},
                                         LabelCase{kGrouped, 12.3456, "12.346", "12,346"},
                                         LabelCase{kGrouped, 1234.5, "1,234.5", "1.234,5"},
                                         LabelCase{kGrouped, -1234567, "-1,234,567", "-1.234.567"},
                                         LabelCase{kGrouped, 999.9996, "1,000", "1.000"},
                                         LabelCase{kGrouped, 100, "100", "100"}));

// The mantissa keeps at most five decimals and the exponent at least two digits. A mantissa that
// rounds up to ten moves into the exponent: 9.999996e9 gives 1E+10.
INSTANTIATE_TEST_SUITE_P(
    Scientific, AxisLabelTest,
    testing::Values(LabelCase{kScientific, 0, "0E+00", "0E+00"},
                    LabelCase{kScientific, 1e16, "1E+16", "1E+16"},
                    LabelCase{kScientific, 1.5e16, "1.5E+16", "1,5E+16"},
                    LabelCase{kScientific, 6.28937e2, "6.28937E+02", "6,28937E+02"},
                    LabelCase{kScientific, 1.234567e-5, "1.23457E-05", "1,23457E-05"},
                    LabelCase{kScientific, -2e-300, "-2E-300", "-2E-300"},
                    LabelCase{kScientific, 9.999996e9, "1E+10", "1E+10"}));

}  // namespace
