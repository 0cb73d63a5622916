#include "devices/box_effects.h"

#include <algorithm>

namespace devices {
namespace {

using namespace ops;
constexpr BoxOperation __{};  // an attribute the row leaves alone
constexpr int every = BoxRow::kEveryBox;

// League, first and last stage, box; then speed, luck, focus, attraction,
// caution, intelligence.
constexpr BoxRow kRows[] = {
    // Intermediate
    {2, 5, 5, every, {set(3), set(6), set(6), __, __, __}},
    {2, 6, 6, every, {set(6), set(4), set(10), __, __, __}},
    {2, 10, 10, every, {addBelow(1, 8), addBelow(1, 8), addBelow(1, 10), __, __, __}},
    // Average
    {3, 1, 1, 1, {__, __, set(3), __, __, __}},
    {3, 1, 1, 2, {set(9), __, __, __, __, __}},
    {3, 4, 4, 1, {add(1), sub(1), add(3), add(1), __, __}},
    {3, 4, 4, 2, {set(9), __, sub(2), sub(2), __, __}},
    {3, 5, 5, 1, {add(1), add(2), __, __, __, __}},
    {3, 5, 5, 2, {set(9), __, add(2), sub(2), __, __}},
    // Semiprofessional
    {4, 5, 5, every, {subAbove(1, 1), addBelow(1, 10), __, __, __, __}},
    {4, 6, 6, every, {sub(3), __, __, __, __, __}},
    {4, 9, 9, every, {subAbove(3, 3, 1), __, __, __, addBelow(1, 10), __}},
    // Professional
    {5, 5, 5, 1, {subAbove(1, 1), __, __, __, addBelow(1, 10), __}},
    {5, 5, 5, 2, {addBelow(2, 8, 9), __, __, __, addBelow(2, 9, 10), __}},
    {5, 8, 9, 1, {__, __, subAbove(2, 2, 1), __, subAbove(2, 2, 1), __}},
    {5, 8, 9, 2, {__, addBelow(4, 7, 10), __, __, __, __}},
    {5, 10, 10, 1, {addBelow(2, 8, 9), __, subAbove(2, 2, 1), addBelow(3, 8, 10), __, __}},
    {5, 10, 10, 2, {addBelow(2, 8, 9), addBelow(3, 8, 10), __, __, addBelow(2, 9, 10), __}},
    // Advanced
    {6, 10, 10, 1, {__, addBelow(2, 9, 10), __, __, addBelow(2, 9, 10), __}},
    {6, 10, 10, 2, {__, subAbove(3, 3, 1), __, __, addBelow(1, 10), addBelow(1, 5)}},
    {6, 10, 10, 3, {subAbove(2, 2, 1), addBelow(1, 10), subAbove(2, 2, 1), __, __, __}},
    // Extreme
    {7, 2, 2, 1, {__, __, __, addBelow(3, 8, 10), __, __}},
    {7, 2, 2, 2, {__, addBelow(2, 9, 10), __, __, addBelow(1, 10), __}},
    {7, 4, 4, every, {__, __, __, __, set(10), __}},
    {7, 5, 5, every, {set(6), __, __, __, set(10), set(5)}},
    {7, 6, 6, 1, {__, addBelow(1, 10), addBelow(1, 10), __, __, __}},
    {7, 6, 6, 2, {__, __, addBelow(1, 10), __, subAbove(1, 1), __}},
    {7, 6, 6, 3, {__, addBelow(1, 10), __, __, addBelow(1, 10), __}},
    {7, 6, 6, 4, {__, addBelow(1, 10), __, __, addBelow(1, 10), __}},
    {7, 6, 6, 5, {__, __, addBelow(1, 10), __, subAbove(1, 1), __}},
    {7, 6, 6, 6, {__, addBelow(1, 10), addBelow(1, 10), __, __, __}},
    {7, 7, 7, every, {__, addBelow(1, 10), addBelow(2, 9, 10), __, __, __}},
    {7, 9, 10, 1, {__, subAbove(2, 2, 1), __, __, __, addBelow(1, 5)}},
    {7, 9, 10, 2, {__, addBelow(3, 8, 10), __, __, subAbove(3, 3, 1), __}},
    // Legendary
    {8, 2, 2, 1, {addBelow(1, 9), __, __, __, __, __}},
    {8, 2, 2, 2, {subAbove(1, 1), addBelow(2, 9, 10), __, __, __, __}},
    {8, 2, 2, 3, {__, addBelow(1, 10), __, __, __, __}},
    {8, 2, 2, 4, {__, subAbove(1, 1), __, __, __, __}},
    {8, 2, 2, 5, {__, __, subAbove(3, 3, 1), __, __, addBelow(1, 5)}},
    {8, 2, 2, 6, {__, addBelow(1, 10), subAbove(2, 2, 1), __, __, __}},
    {8, 2, 2, 7, {__, addBelow(2, 9, 10), subAbove(1, 1), __, __, __}},
    {8, 8, 8, 1, {__, addBelow(1, 10), subAbove(1, 1), __, __, __}},
    {8, 8, 8, 2, {__, addBelow(2, 9, 10), subAbove(2, 2, 1), __, __, __}},
    {8, 8, 8, 3, {__, __, __, __, addBelow(1, 10), addBelow(1, 5)}},
    {8, 8, 8, 4, {addBelow(2, 8, 9), addBelow(1, 10), __, __, __, __}},
    {8, 8, 8, 5, {subAbove(1, 1), addBelow(2, 9, 10), __, __, __, __}},
    {8, 9, 9, 1, {addBelow(1, 9), addBelow(2, 9, 10), __, __, __, __}},
    {8, 9, 9, 2, {addBelow(2, 8, 9), subAbove(1, 1), __, __, subAbove(2, 2, 1), __}},
};

}  // namespace

std::span<const BoxRow> boxRows() {
  return kRows;
}

const BoxRow* findBoxRow(int league, int stage, int box) {
  for (const BoxRow& row : kRows) {
    const bool stageMatches =
        row.league == league && stage >= row.firstStage && stage <= row.lastStage;
    if (stageMatches && (row.box == BoxRow::kEveryBox || row.box == box)) return &row;
  }
  return nullptr;
}

double applyBoxChange(const BoxRow& row, Attribute a, double value) {
  const BoxOperation& change = row.change(a);
  if (!change.present()) return value;
  const double changed = change.apply(value);
  return a == Attribute::Speed ? std::max(changed, kLowestBoxSpeed) : changed;
}

}  // namespace devices
