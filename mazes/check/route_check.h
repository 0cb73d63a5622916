#pragma once

#include <vector>

#include "mazes/check/probe.h"

namespace mazes::check {

// Where racers are put down or sent on by a device, the maze leads them on:
// from the respawn point along the respawn heading, from every exit of every
// elbow and from the teleport exit some way reaches the finish (or a death
// square); racers come into each elbow through its way in, and no way that
// the cells force brings them back in through an exit.
std::vector<Fault> proveRoutes(const mazes::Maze& graph);

}  // namespace mazes::check
