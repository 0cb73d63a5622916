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
  if (!m.pictureGiven) m.picture = maze::defaultPicture(m.room);
  return m;
}

}  // namespace racers
