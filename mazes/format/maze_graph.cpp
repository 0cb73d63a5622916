/*
 * Answers questions about a maze's layout: the shape of a cell, where its links lead and which
 * exits a racer may take there. The functions keep no state and read a Maze whose links are open
 * on both of the cells they join. distancesToFinish works out a table for the whole grid,
 * row-major like the cells, and choiceAt takes that table to rank the exits of a fork.
 */
#include "mazes/format/maze_graph.h"

#include <algorithm>

#include "common/heading.h"

namespace mazes {

Shape shapeOf(const Cell& cell) {
  switch (cell.openCount()) {
    case 0:
    case 1:
      return Shape::DeadEnd;
    case 2:
      // With exactly two sides open, down and up are equal only when both are open or both closed,
      // so the two links face each other.
      return cell.open[1] == cell.open[3] ? Shape::Straight : Shape::Corner;
    case 3:
      return Shape::Tee;
    default:
      return Shape::Cross;
  }
}

std::string describe(CellRef cell) {
  return "cell " + std::to_string(cell.col) + "," + std::to_string(cell.row);
}

std::optional<CellRef> neighbour(const Maze& m, CellRef cell, int h) {
  const std::optional<Cell>& c = m.at(cell.col, cell.row);
  if (!c || !c->open[h]) return std::nullopt;
  static constexpr int kDc[] = {0, 0, -1, 0, 1}, kDr[] = {0, 1, 0, -1, 0};
  return CellRef{cell.col + kDc[h], cell.row + kDr[h]};
}

std::optional<CellRef> find(const Maze& m, CellType type) {
  for (int r = 0; r < m.rows; ++r)
    for (int c = 0; c < m.cols; ++c)
      if (m.at(c, r) && m.at(c, r)->type == type) return CellRef{c, r};
  return std::nullopt;
}

CellRef landing(const Maze& m, CellRef cell) {
  if (m.at(cell.col, cell.row)->type != CellType::TeleportIn) return cell;
  return find(m, CellType::TeleportOut).value_or(cell);
}

bool isFork(const Maze& m, CellRef cell) {
  const Cell& c = *m.at(cell.col, cell.row);
  return c.type == CellType::Plain && c.openCount() >= 3;
}

bool hasForcedTurn(const Maze& m, CellRef cell) {
  const Cell& c = *m.at(cell.col, cell.row);
  if (shapeOf(c) != Shape::DeadEnd) return false;
  return c.type != CellType::Finish && c.type != CellType::TeleportIn && c.type != CellType::Death;
}

bool readsMarkers(const Maze& m, CellRef cell) {
  return isFork(m, cell) || hasForcedTurn(m, cell);
}

bool isDeviceCell(const Cell& cell) {
  switch (cell.type) {
    case CellType::Box:
    case CellType::Police:
    case CellType::Crossing:
    case CellType::Elbow:
      return true;
    default:
      return false;
  }
}

std::vector<int> distancesToFinish(const Maze& m) {
  std::vector<int> d(m.cells.size(), kUnreachable);
  std::optional<CellRef> finish = find(m, CellType::Finish);
  if (!finish) return d;
  d[finish->row * m.cols + finish->col] = 0;
  std::optional<CellRef> exit = find(m, CellType::TeleportOut);
  // Few cells: relax until nothing changes.
  for (bool changed = true; changed;) {
    changed = false;
    for (int r = 0; r < m.rows; ++r) {
      for (int c = 0; c < m.cols; ++c) {
        if (!m.at(c, r)) continue;
        int best = d[r * m.cols + c];
        // An entrance takes the exit's distance without adding a step. The exit gains nothing from
        // the entrance, since the jump goes one way.
        if (m.at(c, r)->type == CellType::TeleportIn && exit)
          best = std::min(best, d[exit->row * m.cols + exit->col]);
        // A neighbour still at kUnreachable offers one more than that, which is never an
        // improvement, so cells without a way keep exactly kUnreachable and can be compared with
        // it.
        for (int h = 1; h <= 4; ++h)
          if (auto n = neighbour(m, {c, r}, h))
            best = std::min(best, d[n->row * m.cols + n->col] + 1);
        if (best < d[r * m.cols + c]) {
          d[r * m.cols + c] = best;
          changed = true;
        }
      }
    }
  }
  return d;
}

Choice choiceAt(const Maze& m, const std::vector<int>& distances, CellRef cell, int in) {
  const Cell& c = *m.at(cell.col, cell.row);
  Choice choice;
  std::vector<int> exits;
  // The way back is left out: a racer heading right (4) came in through the left side (2).
  for (int h = 1; h <= 4; ++h)
    if (c.open[h] && h != opposite(in)) exits.push_back(h);
  if (exits.empty() && c.open[opposite(in)]) exits.push_back(opposite(in));  // dead end: back
  for (int h : exits) choice.exits |= common::exitBit(h);
  if (!isFork(m, cell)) return choice;
  auto distance = [&](int h) {
    CellRef n = *neighbour(m, cell, h);
    return distances[n.row * m.cols + n.col];
  };
  // Nearest the finish first; going straight on wins a tie.
  std::stable_sort(exits.begin(), exits.end(), [&](int a, int b) {
    // Coming in heading right, with down at 5, up at 3 and right at 5, the order is up, right,
    // down. Exits that still tie keep their heading order, as the sort is stable.
    int da = distance(a), db = distance(b);
    return da != db ? da < db : (a == in && b != in);
  });
  const Preference* author = nullptr;
  for (const Preference& p : m.preferences)
    if (p.col == cell.col && p.row == cell.row && p.heading == in) author = &p;
  choice.preferred = author ? author->preferred : exits[0];
  // Three exits remain when a crossroads is entered by an open side. The second choice is then the
  // nearest exit that is not preferred, unless the author named one.
  if (exits.size() == 3) {
    for (int h : exits)
      if (h != choice.preferred && choice.second == 0) choice.second = h;
    if (author && author->second) choice.second = author->second;
  }
  return choice;
}

}  // namespace mazes
