#pragma once

namespace frontend {

// A rectangle that a press is tested against. The screens' buttons count
// their edges as inside, unlike collision boxes.
struct PressBox {
  double x1, x2, y1, y2;

  constexpr bool contains(double x, double y) const {
    return x >= x1 && x <= x2 && y >= y1 && y <= y2;
  }
};

}  // namespace frontend
