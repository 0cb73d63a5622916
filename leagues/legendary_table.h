#pragma once

#include "leagues/league_table.h"
#include "leagues/pop_up.h"

namespace leagues {

inline constexpr int kLegendaryLeague = 8;

// The Legendary league, the last ten stages: eight racers with every
// attribute in play, a points pool in every stage, and death squares from
// stage 3 on. Learning thresholds are left to the race's start, which sets
// them from the intelligence each racer holds then.
LeagueStages legendaryStages();
// The pop-ups of stages 3, 7, 8 and 10; nullptr elsewhere.
const PopUp* legendaryPopUp(int stage);

}  // namespace leagues
