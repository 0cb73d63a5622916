#include "engine/motion.h"

#include <cmath>
#include <numbers>

namespace engine {

Vec2 unitVector(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d < 0) d += 360.0;
  if (d == 0) return {1, 0};
  if (d == 90) return {0, -1};
  if (d == 180) return {-1, 0};
  if (d == 270) return {0, 1};
  double r = d * std::numbers::pi / 180.0;
  return {std::cos(r), -std::sin(r)};
}

double pointDirection(double x1, double y1, double x2, double y2) {
  // Exact on the axes, as unitVector is: a racer sent toward the next cell
  // must run straight.
  if (y2 == y1 && x2 != x1) return x2 > x1 ? 0 : 180;
  if (x2 == x1 && y2 != y1) return y2 < y1 ? 90 : 270;
  double d = std::atan2(-(y2 - y1), x2 - x1) * 180.0 / std::numbers::pi;
  return d < 0 ? d + 360.0 : d;
}

}  // namespace engine
