#pragma once

#include <ostream>

#include "app/game.h"

namespace app {

// Builds every room of the game as the game enters it, headless and with a
// settings folder of its own, and runs its first frame. Names each room that
// cannot be built (a kind, a followed kind or a sprite that the game or its
// data lacks, a create that fails) and each sprite a room draws that the data
// lacks. Rooms whose files cannot be read are left to the maze checker.
// Gives the number of faults.
int checkRoomBuilds(GameOptions options, std::ostream& out);

}  // namespace app
