#pragma once

#include <span>

#include "common/press_box.h"

namespace race {

// One racer's slot in the head-up display: where its ball is drawn, the box a
// press hits, and the column its attribute lines stand in.
struct RacerSlot {
  int colour;  // colour index
  double ballX, ballY;
  common::PressBox box;
  double textX;
};

// The slots of the layout for `cont` racers (2, 4 or 8); empty for any other.
// The eight-racer layout is not in colour order.
std::span<const RacerSlot> slotsFor(int cont);

// Vertical offsets of a slot's attribute lines from its ball, by layout and
// attribute level; empty where the layout shows no lines at that level.
std::span<const double> slotLineOffsets(int cont, int level);

// y of the chosen-racer panel's lines by attribute level 1 to 5 (also the
// rows of the points editor at levels 4 and 5).
std::span<const double> chosenPanelLines(int level);

inline constexpr double kChosenPanelTextX = 1115;
inline constexpr double kChosenBallX = 957, kChosenBallY = 170;

}  // namespace race
