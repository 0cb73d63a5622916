/*
 * Rolls a stage's rotation and maps each racer to its entry.
 */
#include "leagues/draw_kinds.h"

namespace leagues {

int drawRotation(Dice& dice) {
  return dice.roll(1, kRotationEntries);
}

// Colour 4 with r = 3 gives 5 mod 4 = 1, so entry 2. Adding the count before the second remainder
// keeps a negative sum in range: colour 1 with r = 0 gives entry 4.
int rotationEntry(int colourIndex, int r) {
  return ((colourIndex + r - 2) % kRotationEntries + kRotationEntries) % kRotationEntries + 1;
}

}  // namespace leagues
