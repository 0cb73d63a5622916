#pragma once

#include "engine/room.h"
#include "racers/maze/maze.h"

namespace racers::maze {

// Expands a maze into the room's instances, in the creation order a stage
// needs: racers, obj_Chegada, walls, cells, markers, devices, the camera
// square and joystick, the league object.
engine::RoomData compile(const Maze& m);

}  // namespace racers::maze
