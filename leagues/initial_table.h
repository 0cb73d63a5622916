#pragma once

#include "leagues/league_table.h"
#include "leagues/pop_up.h"

namespace leagues {

// The Initial league's table: two racers in stages 1 to 3, four in 4 to 9,
// all eight in 10; only speed and luck play; the first arrival wins.
inline constexpr int kInitialLeague = 1;

LeagueStages initialStages();
// Every Initial stage opens a pop-up; nullptr outside 1 to 10.
const PopUp* initialPopUp(int stage);

}  // namespace leagues
