#pragma once

#include <filesystem>

#include "racers/maze/maze.h"

namespace racers {

// Reads a .maze file; the room is named after the file unless it names itself.
maze::Maze readMazeFile(const std::filesystem::path& file);

}  // namespace racers
