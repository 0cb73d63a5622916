/*
 * Checks a parsed maze and fills in the start and respawn headings, throwing MazeError at the
 * first broken rule. Cell shapes come first, then the counts of special cells, the headings, the
 * route to the finish and last the fork preferences. The order matters: the later steps look up
 * the start that the counts have guaranteed.
 */
#include "racers/maze/maze_rules.h"

#include <map>

#include "racers/maze/maze_graph.h"

namespace racers::maze {
namespace {

[[noreturn]] void fail(const Maze& m, CellRef cell, const std::string& what) {
  throw MazeError(m.source + ": " + describe(cell) + ": " + what);
}

[[noreturn]] void fail(const Maze& m, const std::string& what) {
  throw MazeError(m.source + ": " + what);
}

void checkShape(const Maze& m, CellRef at, const Cell& c) {
  Shape s = shapeOf(c);
  if (c.openCount() == 0) fail(m, at, "a cell without links");
  auto need = [&](bool ok, const char* what) {
    if (!ok) fail(m, at, std::string("'") + c.symbol + "' must be " + what);
  };
  switch (c.type) {
    case CellType::Finish:
    case CellType::TeleportIn:
    case CellType::TeleportOut:
      need(s == Shape::DeadEnd, "a dead end");
      break;
    case CellType::Start:
    case CellType::Respawn:
    case CellType::Death:
      need(s == Shape::DeadEnd || s == Shape::Straight, "a dead end or a straight corridor");
      break;
    case CellType::Painting:
    case CellType::Box:
    case CellType::Police:
    case CellType::Crossing:
      need(s == Shape::Straight, "a straight corridor");
      break;
    case CellType::Elbow:
    case CellType::BridgeAcross:
    case CellType::BridgeAlong:
      need(s == Shape::Cross, "open on all four sides");
      break;
    case CellType::Plain:
      break;
  }
}

// Returns the first open side in heading order; it is the sole one only because headingOut calls
// this for dead ends.
int onlyOpenSide(const Cell& c) {
  for (int h = 1; h <= 4; ++h)
    if (c.open[h]) return h;
  return 0;
}

// A heading out of a cell where racers are put: the file's, or a dead end's
// one way out.
int headingOut(const Maze& m, CellRef at, int given, const char* what) {
  const Cell& c = *m.at(at.col, at.row);
  // A given heading wins even in a dead end; 0 means none was given. A straight start corridor
  // without one gives h = 0 and is refused, since either end could be meant.
  int h = given ? given : shapeOf(c) == Shape::DeadEnd ? onlyOpenSide(c) : 0;
  if (h == 0) fail(m, at, std::string("name the ") + what + " heading");
  if (!c.open[h])
    fail(m, at, std::string("the ") + what + " heading " + headingWord(h) + " runs into a wall");
  return h;
}

void checkPreference(const Maze& m, const Preference& p) {
  std::string where = m.source + ":" + std::to_string(p.line) + ": ";
  // The tests run left to right: inside guards the at lookup, and an empty cell stops before
  // isFork.
  if (!m.inside(p.col, p.row) || !m.at(p.col, p.row) || !isFork(m, {p.col, p.row}))
    throw MazeError(where + describe({p.col, p.row}) + " is not a fork");
  const Cell& c = *m.at(p.col, p.row);
  // A racer enters through the side opposite its heading, so that side must be open.
  if (!c.open[opposite(p.heading)])
    throw MazeError(where + "no way into " + describe({p.col, p.row}) + " heading " +
                    headingWord(p.heading));
  auto isExit = [&](int h) { return c.open[h] && h != opposite(p.heading); };
  if (!isExit(p.preferred))
    throw MazeError(where + std::string(headingWord(p.preferred)) + " is not an exit");
  // A second of 0 means no second choice. Only a cell open on four sides leaves three exits after
  // the way in; with three open sides, the exit not preferred is the only other one.
  if (p.second && (c.openCount() < 4 || !isExit(p.second) || p.second == p.preferred))
    throw MazeError(where + "a second choice needs a crossroads and another exit");
}

}  // namespace

void validate(Maze& m) {
  std::map<CellType, int> counts;
  for (int r = 0; r < m.rows; ++r)
    for (int c = 0; c < m.cols; ++c)
      if (const auto& cell = m.at(c, r)) {
        checkShape(m, {c, r}, *cell);
        ++counts[cell->type];
      }
  // operator[] gives 0 for a type the maze never uses, so absent types need no special case.
  if (counts[CellType::Start] != 1) fail(m, "a maze needs exactly one start 'S'");
  if (counts[CellType::Finish] != 1) fail(m, "a maze needs exactly one finish 'F'");
  if (counts[CellType::TeleportOut] > 1) fail(m, "a maze has at most one teleport exit 't'");
  if (counts[CellType::TeleportIn] > 0 && counts[CellType::TeleportOut] == 0)
    fail(m, "teleport entrances 'T' need an exit 't'");
  if (counts[CellType::Respawn] > 1) fail(m, "a maze has at most one respawn point 'r'");
  if (counts[CellType::Crossing] > 0 && counts[CellType::Respawn] == 0)
    fail(m, "road crossings 'R' need a respawn point 'r'");
  CellRef start = *find(m, CellType::Start);
  m.startHeading = headingOut(m, start, m.startHeading, "start");
  if (auto r = find(m, CellType::Respawn))
    m.respawnHeading = headingOut(m, *r, m.respawnHeading, "respawn");
  // Distances are stored row by row: in a maze 5 columns wide, row 2, column 3 is entry 13.
  if (distancesToFinish(m)[start.row * m.cols + start.col] == kUnreachable)
    fail(m, start, "no way from the start to the finish");
  for (const Preference& p : m.preferences) checkPreference(m, p);
}

}  // namespace racers::maze
