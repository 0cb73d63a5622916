/*
 * Holds the fixed screen positions of the racer slots and their attribute lines. The lookups
 * choose a table by racer count, by level or by both, and return spans that view static tables, so
 * callers own nothing and may keep them. An empty span means there is nothing to lay out, and a
 * loop over it simply does not run.
 */
#include "race/slot_layout.h"

#include <array>
#include <vector>

namespace race {
namespace {

// A full-size ball is 120 pixels across, a half-size one 60: the press box is
// the square the ball covers.
constexpr RacerSlot fullSlot(int colour, double x, double y, double textX) {
  // For example, a ball at (957, 390) gets the box from (897, 330) to (1017, 450).
  return {colour, x, y, {x - 60, y - 60, x + 60, y + 60}, textX};
}
constexpr RacerSlot halfSlot(int colour, double x, double y, double textX) {
  return {colour, x, y, {x - 30, y - 30, x + 30, y + 30}, textX};
}

constexpr std::array<RacerSlot, 2> kTwo{{
    fullSlot(1, 957, 390, 1065),
    fullSlot(2, 957, 610, 1065),
}};
constexpr std::array<RacerSlot, 4> kFour{{
    halfSlot(1, 904, 390, 958),
    halfSlot(2, 1119, 390, 1173),
    halfSlot(3, 904, 610, 958),
    halfSlot(4, 1119, 610, 1173),
}};
// Listed down the left column, then down the right, so take the racer from the colour field and
// not from the index.
constexpr std::array<RacerSlot, 8> kEight{{
    halfSlot(5, 904, 335, 958),
    halfSlot(4, 904, 445, 958),
    halfSlot(6, 904, 555, 958),
    halfSlot(7, 904, 665, 958),
    halfSlot(1, 1119, 335, 1173),
    halfSlot(3, 1119, 445, 1173),
    halfSlot(2, 1119, 555, 1173),
    halfSlot(8, 1119, 665, 1173),
}};

using Offsets = std::vector<double>;
// [level - 1]
const std::array<Offsets, 5> kTwoOffsets{{{-35, 35}, {}, {}, {}, {}}};
// The rows grow with the level: level 2 has three lines, at -55, 0 and 55 from the ball. The empty
// last row means no lines at level 5.
const std::array<Offsets, 5> kFourOffsets{{
    {-35, 35},
    {-55, 0, 55},
    {-66, -22, 22, 66},
    {-74, -38, 0, 38, 74},
    {},
}};
const std::array<Offsets, 5> kEightOffsets{{
    {-19, 19},
    {-27, 0, 27},
    {-33, -11, 11, 33},
    {-37, -19, 0, 19, 37},
    {-40, -24, -8, 8, 24, 40},
}};
// These are absolute y values, not offsets: level 1 gives 133 and 207, which is 37 either side of
// the ball at y 170.
const std::array<Offsets, 5> kChosenLines{{
    {133, 207},
    {115, 170, 225},
    {104, 148, 192, 226},
    {96, 132, 169, 206, 242},
    {91, 123, 154, 186, 217, 249},
}};

std::span<const double> byLevel(const std::array<Offsets, 5>& table, int level) {
  // Levels count from 1, so this check must come before the subtraction: level 0 would index far
  // past the table.
  if (level < 1 || level > 5) return {};
  return table[level - 1];
}

}  // namespace

std::span<const RacerSlot> slotsFor(int cont) {
  switch (cont) {
    case 2:
      return kTwo;
    case 4:
      return kFour;
    case 8:
      return kEight;
    default:
      return {};
  }
}

std::span<const double> slotLineOffsets(int cont, int level) {
  switch (cont) {
    case 2:
      return byLevel(kTwoOffsets, level);
    case 4:
      return byLevel(kFourOffsets, level);
    case 8:
      return byLevel(kEightOffsets, level);
    default:
      return {};
  }
}

std::span<const double> chosenPanelLines(int level) {
  return byLevel(kChosenLines, level);
}

}  // namespace race
