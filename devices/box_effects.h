#pragma once

#include <array>
#include <span>

#include "devices/attribute.h"
#include "devices/box_operation.h"

namespace devices {

// What the boxes of one league and stage do: to every box of the stage, or to
// the box of one number. At most one change per attribute, applied in the
// attribute order.
struct BoxRow {
  static constexpr int kEveryBox = 0;

  int league = 0;
  int firstStage = 0, lastStage = 0;  // stages that share the row
  int box = kEveryBox;
  std::array<BoxOperation, kAttributeCount> changes{};  // by Attribute

  const BoxOperation& change(Attribute a) const { return changes[static_cast<int>(a)]; }
};

// The whole table, in league and stage order.
std::span<const BoxRow> boxRows();

// The row of box `box` in league `league`, stage `stage`: the stage's
// every-box row or the row of that number; nullptr when there is none.
const BoxRow* findBoxRow(int league, int stage, int box);

// The lowest speed a box leaves: a racer at speed 0 or below would stand for
// ever or run against its heading.
inline constexpr double kLowestBoxSpeed = 1;

// The attribute's value after the row's change to it (unchanged when the row
// leaves it alone).
double applyBoxChange(const BoxRow& row, Attribute a, double value);

}  // namespace devices
