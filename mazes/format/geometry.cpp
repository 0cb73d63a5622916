/*
 * Translates cells, sides and spans into rectangles in room pixels, and points back into cells.
 * The rectangles all start from cellRect, so the origin and the margin reach them through one
 * place.
 */
#include "mazes/format/geometry.h"

#include <cmath>

namespace mazes::geometry {

Rect cellRect(const Maze& m, CellRef cell) {
  // With an origin of 0, column 1 starts at 36 + 120 = 156 and ends at 204, with its centre at
  // 180.
  double l = m.originX + kMargin + kPitch * cell.col, t = m.originY + kMargin + kPitch * cell.row;
  return {l, t, l + kCell, t + kCell};
}

double centreX(const Maze& m, CellRef cell) {
  return cellRect(m, cell).left + kCell / 2;
}
double centreY(const Maze& m, CellRef cell) {
  return cellRect(m, cell).top + kCell / 2;
}

std::optional<CellRef> squareAt(const Maze& m, double x, double y) {
  // Rounds down instead of casting, since a cast would turn -0.5 into 0 and put a point left of
  // the grid into column 0.
  double c = std::floor((x - m.originX) / kPitch), r = std::floor((y - m.originY) / kPitch);
  if (c < 0 || r < 0 || c >= m.cols || r >= m.rows) return std::nullopt;
  return CellRef{static_cast<int>(c), static_cast<int>(r)};
}

std::optional<CellRef> cellAt(const Maze& m, double x, double y) {
  std::optional<CellRef> c = squareAt(m, x, y);
  if (!c) return std::nullopt;
  Rect cell = cellRect(m, *c);
  // Right and bottom edges are outside, so a point at 204 is no longer in a cell that spans 156 to
  // 204.
  if (x < cell.left || x >= cell.right || y < cell.top || y >= cell.bottom) return std::nullopt;
  return c;
}

double mazeWidth(const Maze& m) {
  return m.originX + kPitch * m.cols;
}
double mazeHeight(const Maze& m) {
  return m.originY + kPitch * m.rows;
}
double roomWidth(const Maze& m) {
  return mazeWidth(m) + kHudWidth;
}
double roomHeight(const Maze& m) {
  return mazeHeight(m);
}

// Spans are measured outward from the cell, so on the left and top sides the far end becomes the
// smaller coordinate. From column 0 at origin 0, the span 35 to 37 to the right covers 119 to 121.
Rect linkBand(const Maze& m, CellRef cell, int h, Span s) {
  Rect c = cellRect(m, cell);
  switch (h) {
    case 1:
      return {c.left, c.bottom + s.from, c.right, c.bottom + s.to};
    case 2:
      return {c.left - s.to, c.top, c.left - s.from, c.bottom};
    case 3:
      return {c.left, c.top - s.to, c.right, c.top - s.from};
    default:
      return {c.right + s.from, c.top, c.right + s.to, c.bottom};
  }
}

Rect linkRect(const Maze& m, CellRef cell, int h) {
  return linkBand(m, cell, h, {0, kLink});
}

// Reach is measured inward from the side, but across runs from the left or the top whichever side
// is asked for.
Rect fromSide(const Maze& m, CellRef cell, int side, Span across, double reach) {
  Rect c = cellRect(m, cell);
  switch (side) {
    case 1:
      return {c.left + across.from, c.bottom - reach, c.left + across.to, c.bottom};
    case 2:
      return {c.left, c.top + across.from, c.left + reach, c.top + across.to};
    case 3:
      return {c.left + across.from, c.top, c.left + across.to, c.top + reach};
    default:
      return {c.right - reach, c.top + across.from, c.right, c.top + across.to};
  }
}

}  // namespace mazes::geometry
