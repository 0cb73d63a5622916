#pragma once

#include "leagues/league_table.h"
#include "leagues/pop_up.h"

namespace leagues {

// The Semiprofessional league: all eight racers at attribute level 4 in every
// stage, a respawn point everywhere, points pools in stages 4 and 7.
inline constexpr int kSemiprofessionalLeague = 4;

LeagueStages semiprofessionalStages();
// The pop-ups of stages 1, 4 and 7; nullptr in the others.
const PopUp* semiprofessionalPopUp(int stage);

}  // namespace leagues
