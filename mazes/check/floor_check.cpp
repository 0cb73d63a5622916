#include "mazes/check/floor_check.h"

#include <algorithm>
#include <optional>
#include <string>

#include "mazes/format/routes.h"

namespace mazes::check {
namespace {

using mazes::CellRef;
using mazes::Way;

// Past this many, a list of cells says how many more there are.
constexpr std::size_t kMostNamed = 8;

class FloorReach {
 public:
  explicit FloorReach(const mazes::Maze& m)
      : m_(m), cellReached_(m.cells.size(), false), wayTaken_(m.cells.size() * 5, false) {}

  std::vector<Fault> run() {
    std::optional<CellRef> start = mazes::find(m_, mazes::CellType::Start);
    if (!start) return {};
    explore(*start);
    return unreachedCells();
  }

 private:
  // Every way racers may take from the start, as the cells send them: a
  // teleport entrance or a road crossing leads on to where it puts racers.
  void explore(CellRef start) {
    std::vector<Way> todo;
    for (int h = 1; h <= 4; ++h)
      if (m_.at(start.col, start.row)->open[h] && (!m_.startHeading || h == m_.startHeading))
        todo.push_back({start, h});
    cellReached_[index(start)] = true;
    while (!todo.empty()) {
      const Way w = todo.back();
      todo.pop_back();
      if (wayTaken_[index(w.cell) * 5 + w.heading]) continue;
      wayTaken_[index(w.cell) * 5 + w.heading] = true;
      cellReached_[index(w.cell)] = true;
      if (!mazes::neighbour(m_, w.cell, w.heading)) continue;
      mazes::Arrival a = mazes::arrive(m_, w);
      cellReached_[index(a.cell)] = true;
      todo.insert(todo.end(), a.out.begin(), a.out.end());
    }
  }

  std::size_t index(CellRef c) const { return std::size_t(c.row) * m_.cols + c.col; }

  std::vector<Fault> unreachedCells() const {
    std::vector<CellRef> cells;
    for (int r = 0; r < m_.rows; ++r)
      for (int c = 0; c < m_.cols; ++c)
        if (m_.at(c, r) && !cellReached_[index({c, r})]) cells.push_back({c, r});
    if (cells.empty()) return {};
    return {{cells.front(), Rule::FloorReached,
             "no racer reaches " + listed(cells) + " from the start"}};
  }

  static std::string listed(const std::vector<CellRef>& cells) {
    std::string out = cells.size() == 1 ? "cell " : "cells ";
    const std::size_t named = std::min(cells.size(), kMostNamed);
    for (std::size_t i = 0; i < named; ++i) {
      if (i > 0) out += i + 1 == cells.size() ? " and " : "; ";
      out += std::to_string(cells[i].col) + "," + std::to_string(cells[i].row);
    }
    if (named < cells.size()) out += " and " + std::to_string(cells.size() - named) + " more";
    return out;
  }

  const mazes::Maze& m_;
  std::vector<bool> cellReached_;
  std::vector<bool> wayTaken_;  // by cell and heading out of it
};

}  // namespace

std::vector<Fault> proveFloorReached(const mazes::Maze& graph) {
  return FloorReach(graph).run();
}

}  // namespace mazes::check
