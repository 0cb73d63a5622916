#pragma once

#include "mazes/format/maze_graph.h"

// Where everything of a stage maze lies, in room pixels. Junction cells are 48
// wide on a 120-pixel grid, so a link (the corridor between two cells) is 72
// long; racers are 24 across. The numbers hold every room rule for every
// per-frame step from 1 to 12 pixels and every position across a corridor
// (the checker proves it for each room).
namespace mazes::geometry {

inline constexpr double kPitch = 120;
inline constexpr double kCell = 48;
inline constexpr double kLink = 72;
inline constexpr double kMargin = kLink / 2;  // wall around the outer cells
// A grid origin may run the outer hedge past the picture's left or top edge,
// so that a point fixed in room pixels near that edge can be a cell's centre;
// a pixel of hedge stays, so racers never leave the room.
inline constexpr int kLowestOrigin = 1 - static_cast<int>(kMargin);
inline constexpr int kHighestOrigin = static_cast<int>(kPitch) - 1;
inline constexpr double kRacer = 24;
inline constexpr double kLogicSprite = 16;  // logic sprites are scaled from this size

// Bands across a link, as offsets from the cell it leaves.
struct Span {
  double from, to;
};
inline constexpr Span kZoneNear{0, 16};  // markers for racers heading into this cell
inline constexpr Span kZoneFar{56, 72};  // markers for racers heading into the next cell
inline constexpr Span kLinkReset{35, 37};
// Past a device, before the reset: a racer cannot touch a re-arm marker while
// it still touches a device that fills its cell.
inline constexpr Span kRearmNear{26, 28};
inline constexpr Span kRearmFar{44, 46};
// Bridge cells flank the passage under a deck, as far out as a racer can be
// without touching the link's reset too: a racer leaving the passage comes
// back on top only once it is out from under the deck's planks.
inline constexpr Span kBridgeCell{8, 10};

// Triggers inside a junction cell, in pixels from its sides.
inline constexpr double kCornerReach = 26;  // corner: a square in the closed corner
inline constexpr Span kTeeAcross{16, 32};   // T-fork: across the through way ...
inline constexpr double kTeeReach = 26;     // ... reaching this far from the closed side
inline constexpr Span kCrossTrigger{16, 32};
inline constexpr double kDeadEndReach = 26;
// Where racers are put down at the cell's centre (teleport exit, respawn), the
// forced turn keeps clear of them.
inline constexpr double kLandingReach = 12;
inline constexpr Span kBridgeReset{23, 25};  // across the passage under the deck

struct Rect {
  double left = 0, top = 0, right = 0, bottom = 0;
  double width() const { return right - left; }
  double height() const { return bottom - top; }
  bool overlaps(const Rect& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
  bool operator==(const Rect&) const = default;
};

// The head-up display covers the screen from this x to its right edge.
inline constexpr double kHudLeft = 840;
inline constexpr double kHudWidth = 440;

// Everything below is in room pixels, shifted by the maze's origin.
Rect cellRect(const Maze& m, CellRef cell);
double centreX(const Maze& m, CellRef cell);
double centreY(const Maze& m, CellRef cell);
// The cell whose 120-pixel square holds the point, if any.
std::optional<CellRef> squareAt(const Maze& m, double x, double y);
// The cell whose 48-pixel square holds the point, if any.
std::optional<CellRef> cellAt(const Maze& m, double x, double y);
// What the maze picture covers: the grid and its origin.
double mazeWidth(const Maze& m);
double mazeHeight(const Maze& m);
// Every maze gets blank room on its right as wide as the head-up display:
// the camera square's right limit, 480 pixels inside the room's edge, then
// lies past the maze's last cell. A wide maze's view can so bring its right
// edge clear of the display, and in a narrow one the square stands on its
// start cell wherever that is.
double roomWidth(const Maze& m);
double roomHeight(const Maze& m);

// The band [span.from, span.to) across the link that leaves `cell` on side h.
Rect linkBand(const Maze& m, CellRef cell, int h, Span span);
// The whole link that leaves `cell` on side h.
Rect linkRect(const Maze& m, CellRef cell, int h);
// Inside `cell`: `across` measured along side `side`, `reach` in from it.
Rect fromSide(const Maze& m, CellRef cell, int side, Span across, double reach);

}  // namespace mazes::geometry
