#pragma once

#include "leagues/league_table.h"
#include "leagues/pop_up.h"

namespace leagues {

// The Advanced league: all eight racers, a respawn point and a teleport in
// every stage; attribute level 4 in stages 1 to 6, then intelligence, and
// with it learning during the race, from stage 7.
inline constexpr int kAdvancedLeague = 6;

LeagueStages advancedStages();
// The pop-up of stage 7, which introduces intelligence; nullptr elsewhere.
const PopUp* advancedPopUp(int stage);

}  // namespace leagues
