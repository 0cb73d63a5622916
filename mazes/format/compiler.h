#pragma once

#include "engine/room.h"
#include "mazes/format/maze.h"

namespace mazes {

// Expands a maze into the room's instances, in the creation order a stage
// needs: racers, obj_Chegada, walls, cells, markers, devices, the camera
// square and joystick, the league object.
engine::RoomData compile(const Maze& m);

}  // namespace mazes
