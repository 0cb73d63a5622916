#pragma once

namespace engine {

// An axis-aligned box in room pixels, right and bottom exclusive: boxes that
// only touch do not overlap.
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;

  bool empty() const { return right <= left || bottom <= top; }
  bool overlaps(const Box& o) const {
    return !empty() && !o.empty() && left < o.right && o.left < right && top < o.bottom &&
           o.top < bottom;
  }
  bool contains(double px, double py) const {
    return px >= left && px < right && py >= top && py < bottom;
  }
};

}  // namespace engine
