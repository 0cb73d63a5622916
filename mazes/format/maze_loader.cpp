#include "mazes/format/maze_loader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace mazes {

mazes::Maze readMazeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw mazes::MazeError(file.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  mazes::Maze m = mazes::parseMaze(text.str(), file.string());
  if (m.room.empty()) m.room = file.stem().string();
  if (!m.pictureGiven) m.picture = mazes::defaultPicture(file.stem().string());
  return m;
}

namespace {

// Calls take(key, rest of the line) for every line of the file's header, the
// lines before the grid, without their comments: enough to index a file
// without reading the maze.
template <typename Take>
void eachHeaderLine(const std::filesystem::path& file, Take take) {
  std::ifstream in(file, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string key;
    words >> key;
    if (key == "maze") return;
    take(key, words);
  }
}

}  // namespace

std::vector<std::string> mazeRoomNames(const std::filesystem::path& file) {
  std::vector<std::string> names;
  eachHeaderLine(file, [&](const std::string& key, std::istringstream& words) {
    std::string name;
    // A room named twice is listed once: loading it says what is wrong.
    if (key == "room" && words >> name &&
        std::find(names.begin(), names.end(), name) == names.end())
      names.push_back(name);
  });
  if (names.empty()) names.push_back(file.stem().string());
  return names;
}

std::string mazePicture(const std::filesystem::path& file) {
  std::string picture = mazes::defaultPicture(file.stem().string());
  eachHeaderLine(file, [&](const std::string& key, std::istringstream& words) {
    std::string name;
    // The last line stands, as when the maze is read whole.
    if (key == "picture" && words >> name) picture = name == "none" ? "" : name;
  });
  return picture;
}

}  // namespace mazes
