#pragma once

#include <compare>
#include <cstddef>
#include <span>

namespace leagues {

// Where a league's draws come from: a uniform whole number from lo to hi,
// both included. The game rolls the runtime's generator; tests may roll their
// own.
class Dice {
 public:
  virtual ~Dice() = default;
  virtual int roll(int lo, int hi) = 0;
};

// A racer's speed and luck, as the tables of the first league pair them.
struct SpeedLuck {
  int speed = 0;
  int luck = 0;
  auto operator<=>(const SpeedLuck&) const = default;
};

// The draw kinds that league tables are written in. Each takes its draws
// from `dice` in the order a stage must make them.

// List pick: one entry number, 1 to `entries`, each equally likely.
int drawListPick(Dice& dice, std::size_t entries);

// Rotation of four entries: with one draw r of 1 to 4 for the whole stage,
// the racer of colour index k takes entry ((k + r - 2) mod 4) + 1, so every
// entry goes to exactly one racer and only the assignment varies.
inline constexpr int kRotationEntries = 4;
int drawRotation(Dice& dice);
int rotationEntry(int colourIndex, int r);

// A tier row: the values `lo`..`hi` of the tier's attribute select the range
// `drawLo`..`drawHi` of a later attribute.
struct TierRange {
  int lo, hi;
  int drawLo, drawHi;
};

// Tiered draw: the range of the first row whose tier holds `tier`, drawn
// uniformly; 0 when no row holds it (the attribute is then not set).
int drawInTier(Dice& dice, std::span<const TierRange> rows, int tier);

}  // namespace leagues
