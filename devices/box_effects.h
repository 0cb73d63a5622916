#pragma once

#include <array>

#include "common/attribute.h"
#include "devices/box_operation.h"

namespace devices {

// What a box of a stage does: the box of one number, or every box of the
// stage. At most one change per attribute, applied in the attribute order.
struct BoxRow {
  static constexpr int kEveryBox = 0;

  int box = kEveryBox;
  std::array<BoxOperation, common::kAttributeCount> changes{};  // by Attribute

  const BoxOperation& change(common::Attribute a) const { return changes[static_cast<int>(a)]; }
  bool operator==(const BoxRow&) const = default;
};

// Where a box finds its row: by the league and stage being played and the
// box's number; nullptr when the stage has none for it. The leagues hold the
// rows; the game hands their lookup to the boxes when it registers them.
using BoxRowLookup = const BoxRow* (*)(int league, int stage, int box);

// The lowest speed a box leaves: a racer at speed 0 or below would stand for
// ever or run against its heading.
inline constexpr double kLowestBoxSpeed = 1;

// The attribute's value after the row's change to it (unchanged when the row
// leaves it alone).
double applyBoxChange(const BoxRow& row, common::Attribute a, double value);

}  // namespace devices
