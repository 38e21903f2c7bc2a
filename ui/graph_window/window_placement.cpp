#include "ui/graph_window/window_placement.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kGap = 8;

long Overlap(const QRect& a, const QRect& b) {
  const QRect both = a.intersected(b);
  return both.isEmpty() ? 0 : static_cast<long>(both.width()) * both.height();
}

// `place` moved as little as possible to lie inside `room` (its top left corner, when it is
// larger).
QPoint IntoRoom(const QRect& room, QPoint place, const QSize& size) {
  place.setX(std::max(room.left(), std::min(place.x(), room.right() + 1 - size.width())));
  place.setY(std::max(room.top(), std::min(place.y(), room.bottom() + 1 - size.height())));
  return place;
}

}  // namespace

QPoint PlaceBesideMainWindow(const QRect& room, const QRect& main, const QSize& size) {
  const QPoint candidates[] = {
      {main.right() + 1 + kGap, main.top()},            // right
      {main.left() - kGap - size.width(), main.top()},  // left
      {main.left(), main.bottom() + 1 + kGap},          // below
  };
  for (const QPoint& place : candidates) {
    if (room.contains(QRect(place, size))) return place;
  }
  // Nothing fits whole: each side pushed into the room, and the room's corners; the least cover.
  QPoint best = IntoRoom(room, candidates[0], size);
  long least = std::numeric_limits<long>::max();
  const QPoint corners[] = {room.topLeft(),
                            {room.right() + 1 - size.width(), room.top()},
                            {room.left(), room.bottom() + 1 - size.height()},
                            {room.right() + 1 - size.width(), room.bottom() + 1 - size.height()}};
  for (const QPoint& wanted : {candidates[0], candidates[1], candidates[2], corners[0], corners[1],
                               corners[2], corners[3]}) {
    const QPoint place = IntoRoom(room, wanted, size);
    const long cover = Overlap(QRect(place, size), main);
    if (cover < least) {
      least = cover;
      best = place;
    }
  }
  return best;
}
