/*
 * Works out a racer's single step and searches over repeated steps. arrive() turns a way into the
 * arrival in the neighbouring cell together with the ways out of it; reaches() feeds all of these
 * back in as new ways, followForced() only a lone one. Both remember cell and heading together,
 * because a cell may send a racer on differently depending on how it came in.
 */
#include "mazes/format/routes.h"

#include <set>
#include <tuple>

namespace mazes {
namespace {

// The lowest open side if there are several; 0 when all four are closed, which onFrom() takes as
// no way.
int onlyOpenSide(const Cell& c) {
  for (int h = 1; h <= 4; ++h)
    if (c.open[h]) return h;
  return 0;
}

// A closed side adds nothing, so the racer counts as stuck there.
void onFrom(const Maze& m, Arrival& a, CellRef at, int h) {
  if (h && m.at(at.col, at.row)->open[h]) a.out.push_back({at, h});
}

// The other side of a corner or a straight corridor, or back at a dead end.
void forcedOn(const Cell& c, Arrival& a) {
  int back = opposite(a.heading);
  for (int h = 1; h <= 4; ++h)
    if (c.open[h] && h != back) a.out.push_back({a.cell, h});
  // Turning back is the last resort, taken only when no other side is open.
  if (a.out.empty() && c.open[back]) a.out.push_back({a.cell, back});
}

}  // namespace

std::optional<int> elbowWayIn(const Maze& m, CellRef elbow) {
  for (const ElbowEntry& e : m.elbows)
    if (e.col == elbow.col && e.row == elbow.row) return e.side;
  return std::nullopt;
}

Arrival arrive(const Maze& m, Way way) {
  Arrival a;
  std::optional<CellRef> next = neighbour(m, way.cell, way.heading);
  if (!next) return a;  // into a wall: stuck
  a.cell = *next;
  a.heading = way.heading;
  const Cell& c = *m.at(next->col, next->row);
  switch (c.type) {
    case CellType::Finish:
      a.ends = true;
      return a;
    case CellType::Death:
      a.ends = true;
      return a;
    case CellType::TeleportIn:
      // a.cell stays the entrance, while the way out already starts at the exit cell.
      if (std::optional<CellRef> exit = find(m, CellType::TeleportOut))
        onFrom(m, a, *exit, onlyOpenSide(*m.at(exit->col, exit->row)));
      return a;
    case CellType::Elbow: {
      a.chance = true;
      std::optional<int> in = elbowWayIn(m, *next);
      // With an entry side of 2 on record, a racer that comes in through side 4 may leave by 4
      // again but not by 2. Without a record, the side it came through is the one left out.
      for (int h = 1; h <= 4; ++h)
        if (c.open[h] && h != in.value_or(opposite(way.heading))) a.out.push_back({*next, h});
      return a;
    }
    case CellType::Crossing:
      a.chance = true;
      forcedOn(c, a);
      if (std::optional<CellRef> r = find(m, CellType::Respawn)) onFrom(m, a, *r, m.respawnHeading);
      return a;
    case CellType::BridgeAcross:
    case CellType::BridgeAlong:
      // Straight on or stuck: a bridge neither turns a racer nor sends it back.
      onFrom(m, a, *next, way.heading);
      return a;
    default:
      break;
  }
  if (isFork(m, *next)) {
    a.chance = true;
    for (int h = 1; h <= 4; ++h)
      if (c.open[h] && h != opposite(way.heading)) a.out.push_back({*next, h});
    return a;
  }
  forcedOn(c, a);
  return a;
}

bool reaches(const Maze& m, Way from, const std::function<bool(const Arrival&)>& goal) {
  std::set<std::tuple<int, int, int>> seen;
  std::vector<Way> todo{from};
  while (!todo.empty()) {
    Way w = todo.back();
    todo.pop_back();
    // A way can be queued twice before it is taken, so it is marked here; this also ends the
    // search in a maze with loops.
    if (!seen.insert({w.cell.col, w.cell.row, w.heading}).second) continue;
    Arrival a = arrive(m, w);
    if (goal(a)) return true;
    todo.insert(todo.end(), a.out.begin(), a.out.end());
  }
  return false;
}

bool leadsOn(const Maze& m, Way from) {
  return reaches(m, from, [](const Arrival& a) { return a.ends; });
}

Forced followForced(const Maze& m, Way from) {
  Forced f;
  std::set<std::tuple<int, int, int>> seen;
  for (Way w = from;;) {
    // Two dead ends facing each other give two arrivals, then the first way comes up again and the
    // walk is a circle.
    if (!seen.insert({w.cell.col, w.cell.row, w.heading}).second) {
      f.circles = true;
      return f;
    }
    f.arrivals.push_back(arrive(m, w));
    const Arrival& a = f.arrivals.back();
    // Running into a wall stops here too, as its arrival has no way out.
    if (a.ends || a.chance || a.out.size() != 1) return f;
    w = a.out.front();
  }
}

}  // namespace mazes
