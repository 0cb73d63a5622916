#pragma once

namespace devices {

// Sides use the heading codes: 1 bottom, 2 left, 3 top, 4 right.
inline constexpr int oppositeSide(int side) {
  return side <= 2 ? side + 2 : side - 2;
}

// The exit after `exit` for an elbow entered through `entry`: the next higher
// code other than the entry (`upward`, the `mais` sense) or the next lower one
// (the `menos` sense), wrapping round.
int nextElbowExit(int entry, int exit, bool upward);

// The picture of the open sides {a, b}: 0 bottom-left, 1 bottom-top,
// 2 bottom-right, 3 left-top, 4 left-right, 5 top-right; -1 for any other
// pair.
int elbowFrame(int a, int b);

}  // namespace devices
