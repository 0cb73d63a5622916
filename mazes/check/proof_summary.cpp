/*
 * Builds the summary from counts over the maze and fixed text. It checks nothing itself, so what
 * the line claims holds only for a maze that has already passed.
 */
#include "mazes/check/proof_summary.h"

namespace mazes::check {
namespace {

int countOf(const Maze& m, CellType type) {
  int n = 0;
  for (const std::optional<Cell>& c : m.cells) n += c && c->type == type;
  return n;
}

std::string counted(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string proofSummary(const Maze& m) {
  int cells = 0, ends = 0;
  for (const std::optional<Cell>& c : m.cells) {
    if (!c) continue;
    ++cells;
    // A link is open in both cells it joins and so adds two ends, hence the halving below: three
    // cells in a row have 4 ends and 2 links.
    ends += c->openCount();
  }
  std::string line =
      counted(cells, "cell", "cells") + " and " + counted(ends / 2, "link", "links") +
      ": every link run both ways at each speed from 1 to 12 pixels a frame"
      " and 5 offsets across, one decision at each cell, every cell reached from the start";
  if (countOf(m, CellType::Respawn) > 0) line += "; the respawn point leads on";
  if (countOf(m, CellType::TeleportOut) > 0) line += "; the teleport exit leads on";
  // Counts the maze's elbow entries, not its cells of type Elbow.
  if (!m.elbows.empty())
    line += "; " + counted(static_cast<int>(m.elbows.size()), "elbow", "elbows") +
            (m.elbows.size() == 1 ? "" : ", each") +
            " entered through its way in, every exit leading on";
  return line;
}

}  // namespace mazes::check
