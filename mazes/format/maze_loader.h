#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "mazes/format/maze.h"

namespace mazes {

// Reads a .maze file; without `room` lines it builds one room, named after
// the file. Its picture is named after the file unless it names its own.
mazes::Maze readMazeFile(const std::filesystem::path& file);

// The rooms a .maze file builds, from its `room` lines alone, so that a file
// with a fault in its grid is still found (and its fault reported when the
// room is loaded). A file that cannot be read builds the room of its name.
std::vector<std::string> mazeRoomNames(const std::filesystem::path& file);

// The picture every room of a .maze file is drawn over, from its header
// alone, as readMazeFile names it: its `picture` line, else the file's name.
// A file that cannot be read has the picture of its name.
std::string mazePicture(const std::filesystem::path& file);

}  // namespace mazes
