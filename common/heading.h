#pragma once

namespace common {

// Headings: 1 down (toward larger y), 2 left, 3 up, 4 right; 0 none.
enum Heading { kNone = 0, kDown = 1, kLeft = 2, kUp = 3, kRight = 4 };

inline constexpr bool isHeading(int h) {
  return h >= 1 && h <= 4;
}

// Degrees counter-clockwise from +x (y grows downward): 1 -> 270, 2 -> 180,
// 3 -> 90, 4 -> 0.
inline constexpr double headingAngle(int h) {
  switch (h) {
    case kDown:
      return 270;
    case kLeft:
      return 180;
    case kUp:
      return 90;
    default:
      return 0;
  }
}

// Exit set bits: 1 down, 2 left, 4 up, 8 right.
inline constexpr int exitBit(int h) {
  return isHeading(h) ? 1 << (h - 1) : 0;
}

}  // namespace common
