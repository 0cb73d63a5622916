/*
 * Checks a parsed maze against the rules of the grid and fills in what the file may leave out.
 * validate runs the checks in an order that matters: shapes and counts first, so that the later
 * steps can look up the start and follow links without testing for them again. The first broken
 * rule ends the check with a MazeError that names the file and, where there is one, the cell or
 * line. checkStarts and checkRespawn write their results back into the maze, while the other
 * checks only read it.
 */
#include "mazes/format/maze_rules.h"

#include <algorithm>
#include <map>

#include "engine/quoted_text.h"
#include "mazes/format/geometry.h"
#include "mazes/format/maze_graph.h"

namespace mazes {
namespace {

[[noreturn]] void fail(const Maze& m, CellRef cell, const std::string& what) {
  throw MazeError(m.source + ": " + describe(cell) + ": " + what);
}

[[noreturn]] void fail(const Maze& m, const std::string& what) {
  throw MazeError(m.source + ": " + what);
}

void checkShape(const Maze& m, CellRef at, const Cell& c) {
  Shape s = shapeOf(c);
  // Tested apart from the shapes because shapeOf counts a cell without links as a dead end, which
  // would let a lone 'F' through.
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

// Meant for a dead end, where the first open side found is the only one. A cell without links
// gives 0.
int onlyOpenSide(const Cell& c) {
  for (int h = 1; h <= 4; ++h)
    if (c.open[h]) return h;
  return 0;
}

// A heading out of a cell where racers are put: the file's, or a dead end's
// one way out.
int headingOut(const Maze& m, CellRef at, int given, const char* what) {
  const Cell& c = *m.at(at.col, at.row);
  // A given heading comes first. Without one, a dead end open only to the right gives 4, while a
  // straight corridor gives 0 and the file must name the heading, as both ways are possible.
  int h = given ? given : shapeOf(c) == Shape::DeadEnd ? onlyOpenSide(c) : 0;
  if (h == 0) fail(m, at, std::string("name the ") + what + " heading");
  if (!c.open[h])
    fail(m, at, std::string("the ") + what + " heading " + headingWord(h) + " runs into a wall");
  return h;
}

void checkPreference(const Maze& m, const Preference& p) {
  std::string where = m.source + ":" + std::to_string(p.line) + ": ";
  // The tests run from left to right: at() needs a place inside the grid, and isFork needs a cell
  // there.
  if (!m.inside(p.col, p.row) || !m.at(p.col, p.row) || !isFork(m, {p.col, p.row}))
    throw MazeError(where + describe({p.col, p.row}) + " is not a fork");
  const Cell& c = *m.at(p.col, p.row);
  // A heading tells where the racer is going, so the side it enters by is the opposite one:
  // heading right (4) needs the left side (2) open.
  if (!c.open[opposite(p.heading)])
    throw MazeError(where + "no way into " + describe({p.col, p.row}) + " heading " +
                    headingWord(p.heading));
  auto isExit = [&](int h) { return c.open[h] && h != opposite(p.heading); };
  if (!isExit(p.preferred))
    throw MazeError(where + std::string(headingWord(p.preferred)) + " is not an exit");
  // A fork with three open sides leaves two exits, so the one not preferred needs no naming. At a
  // crossroads three remain and a second choice has a meaning.
  if (p.second && (c.openCount() < 4 || !isExit(p.second) || p.second == p.preferred))
    throw MazeError(where + "a second choice needs a crossroads and another exit");
}

[[noreturn]] void failAt(const Maze& m, int line, const std::string& what) {
  throw MazeError(m.source + ":" + std::to_string(line) + ": " + what);
}

// The header's start serves every room that names none of its own.
void checkStarts(Maze& m, CellRef start) {
  // With no room lines all_of would be true, so the empty list is ruled out first. If every room
  // has its own start, the header may leave its heading out and it is not checked.
  bool everyRoomStarts = !m.rooms.empty() && std::all_of(m.rooms.begin(), m.rooms.end(),
                                                         [](auto& r) { return r.startHeading; });
  if (!everyRoomStarts) m.startHeading = headingOut(m, start, m.startHeading, "start");
  for (const RoomSetting& r : m.rooms)
    if (r.startHeading && !m.at(start.col, start.row)->open[r.startHeading])
      failAt(m, r.line,
             "room " + engine::quoted(r.name) + ": the start heading " +
                 headingWord(r.startHeading) + " runs into a wall");
}

void checkRespawn(Maze& m) {
  std::optional<CellRef> r = find(m, CellType::Respawn);
  if (!r) {
    if (m.respawnPoint) failAt(m, m.respawnLine, "a respawn point needs the respawn cell 'r'");
    return;
  }
  // The heading is settled before the point, so a respawn cell in a straight corridor needs a
  // "respawn" line even when its point is left to the grid.
  m.respawnHeading = headingOut(m, *r, m.respawnHeading, "respawn");
  double x = geometry::centreX(m, *r), y = geometry::centreY(m, *r);
  if (!m.respawnPoint) {
    m.respawnPoint = std::pair{x, y};
    return;
  }
  auto [px, py] = *m.respawnPoint;
  // The file's point cannot move the respawn away from its cell; it only confirms where the cell
  // lies. After this, a maze with an 'r' cell has a respawn point equal to the cell's centre.
  if (px != x || py != y)
    failAt(m, m.respawnLine,
           "the respawn point " + std::to_string(int(px)) + " " + std::to_string(int(py)) +
               " is not the centre of the 'r' cell (" + describe(*r) + " at " +
               std::to_string(int(x)) + " " + std::to_string(int(y)) +
               "): move the cell or the origin");
}

// Every elbow names its way in, once.
void checkElbows(const Maze& m) {
  for (const ElbowEntry& e : m.elbows) {
    CellRef at{e.col, e.row};
    if (!m.inside(e.col, e.row) || !m.at(e.col, e.row) ||
        m.at(e.col, e.row)->type != CellType::Elbow)
      failAt(m, e.line, describe(at) + " is not an elbow 'C'");
    // Entries are compared by address, so none counts as its own duplicate. The earlier entry of a
    // pair is reached first, and the message points at the later line.
    for (const ElbowEntry& other : m.elbows)
      if (&other != &e && other.col == e.col && other.row == e.row)
        failAt(m, other.line, describe(at) + ": its way in is named twice");
  }
  // The other direction: the loop above checks that each entry has an elbow, this one that each
  // elbow has an entry.
  for (int r = 0; r < m.rows; ++r)
    for (int c = 0; c < m.cols; ++c)
      if (m.at(c, r) && m.at(c, r)->type == CellType::Elbow &&
          std::none_of(m.elbows.begin(), m.elbows.end(),
                       [&](const ElbowEntry& e) { return e.col == c && e.row == r; }))
        fail(m, {c, r},
             "name the elbow's way in: elbow " + std::to_string(c) + " " + std::to_string(r) +
                 " SIDE");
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
  // Looking up a type that does not occur adds it to the map with a count of 0, so absent types
  // need no case of their own.
  if (counts[CellType::Start] != 1) fail(m, "a maze needs exactly one start 'S'");
  if (counts[CellType::Finish] != 1) fail(m, "a maze needs exactly one finish 'F'");
  if (counts[CellType::TeleportOut] > 1) fail(m, "a maze has at most one teleport exit 't'");
  if (counts[CellType::TeleportIn] > 0 && counts[CellType::TeleportOut] == 0)
    fail(m, "teleport entrances 'T' need an exit 't'");
  if (counts[CellType::Respawn] > 1) fail(m, "a maze has at most one respawn point 'r'");
  if (counts[CellType::Crossing] > 0 && counts[CellType::Respawn] == 0)
    fail(m, "road crossings 'R' need a respawn point 'r'");
  // The count above guarantees a start, so the result of find can be used without a test.
  CellRef start = *find(m, CellType::Start);
  checkStarts(m, start);
  checkRespawn(m);
  checkElbows(m);
  if (distancesToFinish(m)[start.row * m.cols + start.col] == kUnreachable)
    fail(m, start, "no way from the start to the finish");
  for (const Preference& p : m.preferences) checkPreference(m, p);
}

}  // namespace mazes
