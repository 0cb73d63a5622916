#pragma once

namespace leagues {

// Where a league's draws come from: a uniform whole number from lo to hi,
// both included. The game rolls the runtime's generator; tests may roll their
// own.
class Dice {
 public:
  virtual ~Dice() = default;
  virtual int roll(int lo, int hi) = 0;
};

// Rotation of four entries: with one draw r of 1 to 4 for the whole stage,
// the racer of colour index k takes entry ((k + r - 2) mod 4) + 1, so every
// entry goes to exactly one racer and only the assignment varies.
inline constexpr int kRotationEntries = 4;
int drawRotation(Dice& dice);
int rotationEntry(int colourIndex, int r);

}  // namespace leagues
