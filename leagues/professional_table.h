#pragma once

#include "leagues/league_table.h"
#include "leagues/pop_up.h"

namespace leagues {

// The Professional league: attribute level 4, a respawn point and one
// rotating elbow in every stage, the teleport in the last.
inline constexpr int kProfessionalLeague = 5;

LeagueStages professionalStages();
// The pop-ups of stages 1, 8 and 10; nullptr in the others.
const PopUp* professionalPopUp(int stage);

}  // namespace leagues
