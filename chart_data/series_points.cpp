#include "chart_data/series_points.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

std::size_t SeriesPoints::AddPoint(double x, double y, std::string label, std::uint32_t color) {
  std::size_t position = points_.size();
  while (position > 0 && points_[position - 1].x > x) --position;
  points_.insert(points_.begin() + static_cast<std::ptrdiff_t>(position),
                 SeriesPoint{x, y, std::move(label), color});
  return position;
}

void SeriesPoints::AddPoints(std::vector<SeriesPoint> points) {
  const auto unordered = [](const SeriesPoint& point) { return std::isnan(point.x); };
  if (std::any_of(points_.begin(), points_.end(), unordered) ||
      std::any_of(points.begin(), points.end(), unordered)) {
    // No order holds a NaN: each point goes where AddPoint's scan puts it.
    for (SeriesPoint& point : points) {
      AddPoint(point.x, point.y, std::move(point.label), point.color);
    }
    return;
  }
  // Equal X keep the order they were added in, the points held first.
  points_.insert(points_.end(), std::make_move_iterator(points.begin()),
                 std::make_move_iterator(points.end()));
  std::stable_sort(points_.begin(), points_.end(),
                   [](const SeriesPoint& a, const SeriesPoint& b) { return a.x < b.x; });
}
