#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The colour of a point that has none of its own: it is drawn in its series' colour.
inline constexpr std::uint32_t DefaultPointColor = 0x80000000;

struct SeriesPoint {
  double x = 0;
  double y = 0;
  std::string label;
  std::uint32_t color = DefaultPointColor;
};

// The points of a chart's series, kept in ascending order of X; among points of equal X the
// one added first comes first. The chart draws its line through them in this order.
class SeriesPoints {
 public:
  // Puts the point at its place in X order and returns its position. A point whose X is not
  // below the last point's goes to the end; otherwise the list is scanned from its end, and the
  // point goes right after the first point whose X is at most its own, or to the front.
  std::size_t AddPoint(double x, double y, std::string label, std::uint32_t color);

  // The same as adding each point in turn, in time that grows as n log n also when the points
  // come in falling X (a sweep's 1000/T): they are sorted once, stably.
  void AddPoints(std::vector<SeriesPoint> points);

  const std::vector<SeriesPoint>& Points() const { return points_; }
  std::size_t Count() const { return points_.size(); }

 private:
  std::vector<SeriesPoint> points_;
};
