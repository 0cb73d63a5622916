#pragma once

#include <vector>

#include "mazes/check/probe.h"

namespace mazes::check {

// Every cell of the maze is floor some racer runs on: from the start (and from
// where devices put racers down, once racers reach the devices) some way the
// cells send racers comes through it. Floor that no racer reaches is drawn
// and built for nothing, and often hides a fault of the maze.
std::vector<Fault> proveFloorReached(const mazes::Maze& graph);

}  // namespace mazes::check
