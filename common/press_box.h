#pragma once

namespace common {

// A rectangle in the screen layer that a press is tested against. Buttons
// count all four edges as inside, unlike collision boxes.
struct PressBox {
  double x1, y1, x2, y2;

  constexpr bool contains(double x, double y) const {
    return x >= x1 && x <= x2 && y >= y1 && y <= y2;
  }
};

}  // namespace common
