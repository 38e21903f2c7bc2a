#include "chart_data/series_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct AddCase {
  const char* name;
  std::vector<double> xs;              // added in this order, each with y = its index
  std::vector<double> expectedYs;      // the list's y values afterwards, in list order
  std::vector<std::size_t> positions;  // what AddPoint returned
};

void PrintTo(const AddCase& c, std::ostream* out) { *out << c.name; }

class AddPointTest : public testing::TestWithParam<AddCase> {};

TEST_P(AddPointTest, KeepsAscendingXAndTheOrderOfEqualX) {
  SeriesPoints series;
  std::vector<std::size_t> positions;
  for (std::size_t i = 0; i < GetParam().xs.size(); ++i) {
    positions.push_back(
        series.AddPoint(GetParam().xs[i], static_cast<double>(i), "", DefaultPointColor));
  }
  std::vector<double> ys;
  for (const SeriesPoint& point : series.Points()) ys.push_back(point.y);
  EXPECT_EQ(ys, GetParam().expectedYs);
  EXPECT_EQ(positions, GetParam().positions);
}

// Adding the points at once, after a first point held, orders them as adding each in turn.
TEST_P(AddPointTest, AddingAllAtOnceGivesTheSameOrder) {
  constexpr double kHeldX = 2;
  SeriesPoints oneByOne, atOnce;
  oneByOne.AddPoint(kHeldX, -1, "", DefaultPointColor);
  atOnce.AddPoint(kHeldX, -1, "", DefaultPointColor);
  std::vector<SeriesPoint> points;
  for (std::size_t i = 0; i < GetParam().xs.size(); ++i) {
    oneByOne.AddPoint(GetParam().xs[i], static_cast<double>(i), "", DefaultPointColor);
    points.push_back({GetParam().xs[i], static_cast<double>(i), "", DefaultPointColor});
  }
  atOnce.AddPoints(std::move(points));
  const auto ys = [](const SeriesPoints& series) {
    std::vector<double> values;
    for (const SeriesPoint& point : series.Points()) values.push_back(point.y);
    return values;
  };
  EXPECT_EQ(ys(atOnce), ys(oneByOne));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddPointTest,
    testing::Values(
        AddCase{"appending", {1, 2, 3}, {0, 1, 2}, {0, 1, 2}},
        AddCase{"inserting_at_the_front", {3, 2, 1}, {2, 1, 0}, {0, 0, 0}},
        AddCase{"into_the_middle", {1, 3, 2}, {0, 2, 1}, {0, 1, 1}},
        AddCase{"equal_x_goes_after_earlier_points", {2, 2, 1, 2}, {2, 0, 1, 3}, {0, 1, 0, 3}},
        AddCase{"equal_x_inserted_before_larger", {1, 3, 1}, {0, 2, 1}, {0, 1, 1}},
        AddCase{"second_sweep_interleaves", {100, 50, 100, 50}, {1, 3, 0, 2}, {0, 0, 2, 1}},
        // No order holds a NaN: it stays where it was added, and later points stop at it.
        AddCase{"not_a_number_stays_put", {3, NAN, 1, 4}, {0, 1, 2, 3}, {0, 1, 2, 3}}));

TEST(SeriesPoints, StoresLabelAndColour) {
  SeriesPoints series;
  series.AddPoint(1.5, -2, "label", 0x00FF00);
  ASSERT_EQ(series.Count(), 1u);
  EXPECT_EQ(series.Points()[0].label, "label");
  EXPECT_EQ(series.Points()[0].color, 0x00FF00u);
  EXPECT_EQ(DefaultPointColor, 0x80000000u);
}

}  // namespace
