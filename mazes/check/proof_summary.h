#pragma once

#include <string>

#include "mazes/format/maze.h"

namespace mazes::check {

// What the checker proved of a maze that passed, in one line: its cells and
// links, and the respawn point, teleport exit and elbows where it has them.
std::string proofSummary(const Maze& m);

}  // namespace mazes::check
