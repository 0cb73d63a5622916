#pragma once

#include "leagues/league_table.h"

namespace leagues {

// The Extreme league: every attribute in play from its first stage, so the
// racers learn in every race; no tutorial pop-ups.
inline constexpr int kExtremeLeague = 7;

LeagueStages extremeStages();

}  // namespace leagues
