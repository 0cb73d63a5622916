#pragma once

#include <string_view>
#include <vector>

#include "leagues/draw_kinds.h"
#include "leagues/pop_up.h"
#include "leagues/stage_rules.h"

namespace leagues {

// The Initial league's table: two racers in stages 1 to 3, four in 4 to 9,
// all eight in 10; only speed and luck play; the first arrival wins.
inline constexpr int kInitialLeague = 1;

int initialRacerCount(int stage);

struct InitialDraw {
  std::vector<SpeedLuck> racers;  // in colour order, RED first
  bool redraw = false;            // stage 2 drew the same pair for both racers
};

// The speed and luck of every racer of stage 1 to 10, drawn in the order the
// stage makes its draws. Empty outside 1 to 10.
InitialDraw drawInitialStage(int stage, Dice& dice);

StageRules initialRules(int stage);
std::string_view initialMazePicture(int stage);
// Every Initial stage opens a pop-up; nullptr outside 1 to 10.
const PopUp* initialPopUp(int stage);

}  // namespace leagues
