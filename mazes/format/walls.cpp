/*
 * Lists the floor as rectangles and derives the walls as what the floor leaves over. walls() cuts
 * the picture into a grid at the positions from cuts(), tests each piece against corridors(), then
 * joins wall pieces along a row and equal runs down the rows.
 */
#include "mazes/format/walls.h"

#include <algorithm>

namespace mazes {

using geometry::Rect;

std::vector<Rect> corridors(const Maze& m) {
  std::vector<Rect> out;
  for (int r = 0; r < m.rows; ++r)
    for (int c = 0; c < m.cols; ++c) {
      if (!m.at(c, r)) continue;
      out.push_back(geometry::cellRect(m, {c, r}));
      // Taking links from two sides only lists a link that is open from both its cells once.
      for (int h : {1, 4})
        if (m.at(c, r)->open[h]) out.push_back(geometry::linkRect(m, {c, r}, h));
    }
  return out;
}

namespace {

// Cut positions along one axis: the picture's edges and both sides of every
// cell.
std::vector<double> cuts(int count, double origin, double size) {
  // Two cells give six positions and so five strips: edge, cell, gap, cell, edge.
  std::vector<double> v{0};
  for (int i = 0; i < count; ++i) {
    v.push_back(origin + geometry::kMargin + geometry::kPitch * i);
    v.push_back(origin + geometry::kMargin + geometry::kPitch * i + geometry::kCell);
  }
  v.push_back(size);
  return v;
}

}  // namespace

std::vector<Rect> walls(const Maze& m) {
  std::vector<double> xs = cuts(m.cols, m.originX, geometry::mazeWidth(m));
  std::vector<double> ys = cuts(m.rows, m.originY, geometry::mazeHeight(m));
  std::vector<Rect> floor = corridors(m);
  auto isWall = [&](size_t i, size_t j) {
    Rect piece{xs[i], ys[j], xs[i + 1], ys[j + 1]};
    // Floor overlapping any part of a piece makes the whole piece floor.
    return std::none_of(floor.begin(), floor.end(),
                        [&](const Rect& f) { return f.overlaps(piece); });
  };
  std::vector<Rect> out;
  std::vector<Rect> open;  // runs of the previous row that may still grow down
  for (size_t j = 0; j + 1 < ys.size(); ++j) {
    std::vector<Rect> row;
    for (size_t i = 0; i + 1 < xs.size();) {
      if (!isWall(i, j)) {
        ++i;
        continue;
      }
      size_t k = i;
      while (k + 1 < xs.size() && isWall(k, j)) ++k;
      row.push_back({xs[i], ys[j], xs[k], ys[j + 1]});
      i = k;
    }
    std::vector<Rect> next;
    for (Rect run : row) {
      // Exact comparison of doubles works because both runs take their sides from the same entries
      // of xs.
      auto above = std::find_if(open.begin(), open.end(), [&](const Rect& o) {
        return o.left == run.left && o.right == run.right;
      });
      if (above != open.end()) {
        run.top = above->top;
        // Taken out of open, or the grown run would be put out a second time in its shorter form.
        open.erase(above);
      }
      next.push_back(run);
    }
    // Runs still in open found no match in this row and are finished.
    out.insert(out.end(), open.begin(), open.end());
    open = std::move(next);
  }
  out.insert(out.end(), open.begin(), open.end());
  return out;
}

}  // namespace mazes
