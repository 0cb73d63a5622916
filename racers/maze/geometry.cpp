/*
 * Turns cell positions into pixel rectangles, centres and room sizes, with y growing downward.
 * linkBand and fromSide both start from cellRect and switch on the side: 1 bottom, 2 left, 3 top,
 * otherwise right. linkBand measures outward from that side, fromSide inward.
 */
#include "racers/maze/geometry.h"

namespace racers::maze::geometry {

Rect cellRect(CellRef cell) {
  double l = kMargin + kPitch * cell.col, t = kMargin + kPitch * cell.row;
  return {l, t, l + kCell, t + kCell};
}

double centreX(CellRef cell) {
  return kMargin + kPitch * cell.col + kCell / 2;
}
double centreY(CellRef cell) {
  return kMargin + kPitch * cell.row + kCell / 2;
}
double roomWidth(const Maze& m) {
  return kPitch * m.cols;
}
double roomHeight(const Maze& m) {
  return kPitch * m.rows;
}

// For sides 2 and 3 outward means smaller coordinates, so from and to swap places: a span of 0 to
// 8 at a left edge of 100 gives 92 to 100.
Rect linkBand(CellRef cell, int h, Span s) {
  Rect c = cellRect(cell);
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

Rect linkRect(CellRef cell, int h) {
  return linkBand(cell, h, {0, kLink});
}

Rect fromSide(CellRef cell, int side, Span across, double reach) {
  Rect c = cellRect(cell);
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

}  // namespace racers::maze::geometry
