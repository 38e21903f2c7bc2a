/*
 * Keeps points in ascending x by scanning back from the end, so a new point lands after those of
 * equal x.
 */
#include "chart/series_points.h"

#include <utility>

std::size_t SeriesPoints::AddPoint(double x, double y, std::string label, std::uint32_t color) {
  std::size_t position = points_.size();
  while (position > 0 && points_[position - 1].x > x) --position;
  points_.insert(points_.begin() + static_cast<std::ptrdiff_t>(position),
                 SeriesPoint{x, y, std::move(label), color});
  return position;
}
