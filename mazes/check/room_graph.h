#pragma once

#include <optional>

#include "engine/room.h"
#include "mazes/format/maze.h"

namespace mazes::check {

// Reads a stage room back into its maze: cells and links where its walls leave
// floor on the 120-pixel grid (whose offset puts the finish line at a cell's
// centre), each cell's kind from what stands in it and the respawn point and
// heading from the first road crossing. A
// room without racers or walls is not a stage maze: nullopt.
std::optional<mazes::Maze> mazeOf(const engine::RoomData& room);

}  // namespace mazes::check
