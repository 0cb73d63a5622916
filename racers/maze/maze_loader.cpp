/*
 * Reads maze files: readMazeFile parses one whole and fills in names the text leaves out, while
 * mazeRoomNames only scans the lines before the maze for room names.
 */
#include "racers/maze/maze_loader.h"

#include <fstream>
#include <sstream>

namespace racers {

maze::Maze readMazeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw maze::MazeError(file.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  maze::Maze m = maze::parseMaze(text.str(), file.string());
  if (m.room.empty()) m.room = file.stem().string();
  if (!m.pictureGiven) m.picture = maze::defaultPicture(file.stem().string());
  return m;
}

std::vector<std::string> mazeRoomNames(const std::filesystem::path& file) {
  std::vector<std::string> names;
  // An unreadable file yields no lines, so the result is the file's stem rather than an exception.
  std::ifstream in(file, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    // Without a '#', find gives npos and the whole line is kept.
    std::istringstream words(line.substr(0, line.find('#')));
    std::string key, name;
    words >> key;
    if (key == "maze") break;
    if (key == "room" && words >> name) names.push_back(name);
  }
  if (names.empty()) names.push_back(file.stem().string());
  return names;
}

}  // namespace racers
