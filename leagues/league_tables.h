#pragma once

#include "devices/box_effects.h"
#include "leagues/league_table.h"

namespace leagues {

// The table of league 1 to 8; nullptr for any other number.
const LeagueTable* leagueTable(int number);

// The box row of a league's stage, as the boxes look it up.
const devices::BoxRow* boxRow(int league, int stage, int box);

}  // namespace leagues
