#pragma once

namespace engine {

// A screen-space step: y grows downward, angles are degrees counter-clockwise.
struct Vec2 {
  double x = 0, y = 0;
};

// The unit step along `degrees`. The four axis directions are exact so that
// racers running along a corridor never drift across it.
Vec2 unitVector(double degrees);

// Direction in degrees [0, 360) from (x1, y1) toward (x2, y2).
double pointDirection(double x1, double y1, double x2, double y2);

}  // namespace engine
