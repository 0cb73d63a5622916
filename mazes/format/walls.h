#pragma once

#include <vector>

#include "mazes/format/geometry.h"

namespace mazes {

// The floor racers run on: every cell and every link.
std::vector<geometry::Rect> corridors(const Maze& m);
// Everything else of the maze picture (blank room beside a wide maze needs
// none: no racer gets there), as few large boxes: the room is cut at every
// cell side into a coarse grid, whose wall pieces are joined into runs along
// each row and runs of equal width down the rows.
std::vector<geometry::Rect> walls(const Maze& m);

}  // namespace mazes
