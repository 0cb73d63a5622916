#pragma once

#include <filesystem>

#include "engine/room.h"
#include "racers/maze/maze.h"

namespace racers {

// Reads a .maze file; the room is named after the file unless it names itself.
maze::Maze readMazeFile(const std::filesystem::path& file);
// Teaches the room library to load .maze files as compiled rooms.
void registerMazeLoader(engine::RoomLibrary& rooms);

}  // namespace racers
