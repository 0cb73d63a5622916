#pragma once

#include "leagues/league_table.h"
#include "leagues/pop_up.h"

namespace leagues {

// The Intermediate league, stages 11 to 20: focus joins speed and luck from
// stage 1 (paintings), attraction from stage 7 (police officers); the first
// arrival always wins.
inline constexpr int kIntermediateLeague = 2;

LeagueStages intermediateStages();
// The pop-ups of stages 1, 5 and 7; nullptr in the others.
const PopUp* intermediatePopUp(int stage);

}  // namespace leagues
