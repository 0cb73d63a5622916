#pragma once

namespace race {

// A press box in the screen layer; all four edges belong to it.
struct PressBox {
  double x1, y1, x2, y2;
  constexpr bool contains(double px, double py) const {
    return px >= x1 && px <= x2 && py >= y1 && py <= y2;
  }
};

}  // namespace race
