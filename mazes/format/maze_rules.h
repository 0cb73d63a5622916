#pragma once

#include "mazes/format/maze.h"

namespace mazes {

// Rejects a maze whose cells cannot be built: a cell of a kind that needs
// another shape, a missing or doubled start, finish or teleport exit, a start
// heading into a wall, a preference that names no exit. Throws MazeError
// naming the file and the cell.
void validate(Maze& m);

}  // namespace mazes
