#include "leagues/draw_kinds.h"

namespace leagues {

int drawListPick(Dice& dice, std::size_t entries) {
  return dice.roll(1, static_cast<int>(entries));
}

int drawRotation(Dice& dice) {
  return dice.roll(1, kRotationEntries);
}

int rotationEntry(int colourIndex, int r) {
  return ((colourIndex + r - 2) % kRotationEntries + kRotationEntries) % kRotationEntries + 1;
}

int drawInTier(Dice& dice, std::span<const TierRange> rows, int tier) {
  for (const TierRange& row : rows) {
    if (tier >= row.lo && tier <= row.hi) return dice.roll(row.drawLo, row.drawHi);
  }
  return 0;
}

}  // namespace leagues
