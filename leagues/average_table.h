#pragma once

#include "leagues/league_table.h"
#include "leagues/pop_up.h"

namespace leagues {

// The Average league, stages 21 to 30: attraction plays from stage 1 (police
// officers), caution from stage 6 (road crossings and their respawn points);
// in stage 9 the last arrival wins.
inline constexpr int kAverageLeague = 3;

LeagueStages averageStages();
// The pop-ups of stages 6, 9 and 10; nullptr in the others.
const PopUp* averagePopUp(int stage);

}  // namespace leagues
