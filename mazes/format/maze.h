#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mazes {

// What a junction cell of the grid holds.
enum class CellType {
  Plain,         // o: shaped by its links: corridor, corner, fork or dead end
  Start,         // S: where the racers stand
  Finish,        // F: where obj_Chegada stands
  Painting,      // P
  Box,           // M: obj_Mix
  Police,        // B: obj_Blitz
  Crossing,      // R: obj_Pista
  Elbow,         // C: obj_Cannon
  Death,         // X: obj_Morte
  TeleportIn,    // T: obj_A
  TeleportOut,   // t: obj_B
  Respawn,       // r: the road crossings' respawn point
  BridgeAcross,  // h: deck left-right, the up-down passage runs under it
  BridgeAlong,   // v: deck up-down, the left-right passage runs under it
};

struct Cell {
  CellType type = CellType::Plain;
  char symbol = 'o';
  std::array<bool, 5> open{};  // by heading 1 down, 2 left, 3 up, 4 right; [0] unused
  int openCount() const { return open[1] + open[2] + open[3] + open[4]; }
};

// The author's choice at a fork for one way in: the preferred exit and, at a
// crossroads, the second choice.
struct Preference {
  int col = 0, row = 0;
  int heading = 0;  // of the racer coming in
  int preferred = 0;
  int second = 0;
  int line = 0;
};

// One room built from the maze: its name and what it sets apart from the
// file's header (0 or empty: the header's value).
struct RoomSetting {
  std::string name;
  int racers = 0;
  std::string league;
  int startHeading = 0;
  int line = 0;
  // A stage without box effects leaves the file's boxes out: their cells are
  // plain corridors in its room, while the shared picture stays the same.
  bool withoutBoxes = false;
};

// The side an elbow's racers come in through; its other three sides are exits.
struct ElbowEntry {
  int col = 0, row = 0;
  int side = 0;  // 1 bottom, 2 left, 3 top, 4 right
  int line = 0;
};

struct Maze {
  std::string source;
  std::string room;
  std::vector<RoomSetting> rooms;  // the file's `room` lines; empty: one room, `room`
  int racers = 2;
  std::string league;   // kind created last; empty: none
  std::string picture;  // the maze picture's sprite; empty: none
  bool pictureGiven = false;
  // The picture's thumbnail on the selection screen, at this share of its
  // size (shrunk further where it would not fit the panel); 0: none.
  double thumbnailScale = 0;
  std::string follow;   // kind the view follows at the start
  bool camera = false;  // obj_GOD and obj_Joy
  int startHeading = 0;
  int respawnHeading = 0;
  // The respawn point in room pixels as the file gives it; without one, the
  // centre of the `r` cell.
  std::optional<std::pair<double, double>> respawnPoint;
  // Where the crossings draw the respawn marker; without one, 6 pixels left
  // of and above the point.
  std::optional<std::pair<double, double>> respawnMarker;
  int respawnLine = 0;
  int originX = 0, originY = 0;  // the grid's offset in room pixels
  int cols = 0, rows = 0;
  std::vector<std::optional<Cell>> cells;  // row-major
  std::vector<Preference> preferences;
  std::vector<ElbowEntry> elbows;

  bool inside(int c, int r) const { return c >= 0 && r >= 0 && c < cols && r < rows; }
  const std::optional<Cell>& at(int c, int r) const { return cells[r * cols + c]; }
};

// A maze file that cannot be read: the message names the file and the line or
// cell.
struct MazeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Parses and validates the text of a .maze file (see mazes/README.md).
Maze parseMaze(std::string_view text, std::string_view source);

// spr_<Lg>_Lab_<NN>[_<NN>...] for a maze file named room_<Lg>_<NN>[_<NN>...];
// empty for other names.
std::string defaultPicture(std::string_view stem);

// The names of the rooms the maze builds, in the file's order.
std::vector<std::string> roomNames(const Maze& m);
// The maze as the named room of its file sees it: the room's own racers,
// league and start in place of the header's. Throws MazeError for a room the
// file does not build.
Maze forRoom(const Maze& m, std::string_view room);

// "down", "left", "up", "right" -> 1 to 4; 0 for anything else.
int headingFromWord(std::string_view word);
const char* headingWord(int heading);
constexpr int opposite(int h) {
  return h == 0 ? 0 : (h + 1) % 4 + 1;
}

}  // namespace mazes
