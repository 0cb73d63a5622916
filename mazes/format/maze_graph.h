#pragma once

#include <optional>
#include <string>
#include <vector>

#include "mazes/format/maze.h"

namespace mazes {

enum class Shape { DeadEnd, Straight, Corner, Tee, Cross };
Shape shapeOf(const Cell& cell);

struct CellRef {
  int col = 0, row = 0;
  bool operator==(const CellRef&) const = default;
};
std::string describe(CellRef cell);  // "cell 3,1"

// The cell that the link on side h leads to.
std::optional<CellRef> neighbour(const Maze& m, CellRef cell, int h);
// The cell a racer ends up in after entering `cell`: the teleport exit for an
// entrance, the cell itself otherwise.
CellRef landing(const Maze& m, CellRef cell);
std::optional<CellRef> find(const Maze& m, CellType type);

// Plain cells with three or four open sides decide by luck.
bool isFork(const Maze& m, CellRef cell);
// Cells whose decision reads the exit set that the markers build.
bool readsMarkers(const Maze& m, CellRef cell);
// Dead ends where a racer is turned back (all but the finish and entrances).
bool hasForcedTurn(const Maze& m, CellRef cell);
// Device cells: a latched decision that sends the racer on along its heading.
bool isDeviceCell(const Cell& cell);

// Links from each cell to the finish along the maze, teleports included;
// kUnreachable where there is no way.
inline constexpr int kUnreachable = 1 << 20;
std::vector<int> distancesToFinish(const Maze& m);

// What the markers of a way into a cell tell a racer coming in with heading
// `in`: the exits it may take and, at a fork, the preferred exit and second
// choice (the author's, else the exits nearest the finish first).
struct Choice {
  int exits = 0;  // exit set bits
  int preferred = 0;
  int second = 0;
};
Choice choiceAt(const Maze& m, const std::vector<int>& distances, CellRef cell, int in);

}  // namespace mazes
