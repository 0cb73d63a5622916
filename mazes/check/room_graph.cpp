/*
 * Rebuilds a maze from a room's instances in two stages. The wall rectangles and the finish line
 * first fix the grid's origin, its size, the cells and the links; the other instances then give
 * those cells their types. Marking comes last because it changes existing cells only and drops
 * points that lie in hedge.
 */
#include "mazes/check/room_graph.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "mazes/format/geometry.h"
#include "racers/markers.h"
#include "racers/obj_bola.h"
#include "racers/stage_kinds.h"

namespace mazes::check {
namespace {

namespace geo = mazes::geometry;
using mazes::CellType;

// A value that is present goes through std::stod, which throws on text that does not begin with a
// number.
double setting(const engine::InstanceSpec& i, const char* key, double fallback) {
  auto it = i.settings.find(key);
  return it == i.settings.end() ? fallback : std::stod(it->second);
}

// The scales stretch a 16-pixel sprite, so an xscale of 4.5 makes a wall 72 pixels wide.
geo::Rect wallRect(const engine::InstanceSpec& w) {
  return {w.x, w.y, w.x + geo::kLogicSprite * setting(w, "xscale", 1),
          w.y + geo::kLogicSprite * setting(w, "yscale", 1)};
}

// The grid's offset along one axis, from the finish line at the centre of its
// cell, as 0 to 119 pixels.
int offset(double centre) {
  // In C++ the remainder of a negative number is negative, so the pitch is added and the remainder
  // taken again: a centre at 30 gives -30, then 90.
  const int pitch = static_cast<int>(geo::kPitch);
  return ((static_cast<int>(std::lround(centre - geo::kPitch / 2)) % pitch) + pitch) % pitch;
}

// An offset from 85 to 119 and the same less 120 give the same cells, but the
// less one has a first column (or row) where the outer hedge runs past the
// room's edge; that column shows as floor in the strip of hedge the larger
// offset would leave there.
bool floorInFirstLine(const std::vector<geo::Rect>& walls, double originLess, double length,
                      bool column) {
  // Walks the first line of cells in slices one pixel long and as wide as a cell. A slice counts
  // as floor only when no wall touches any part of its width.
  const double from = originLess + geo::kMargin, to = from + geo::kCell;
  for (double along = 0; along < length; ++along) {
    const geo::Rect probe =
        column ? geo::Rect{from, along, to, along + 1} : geo::Rect{along, from, along + 1, to};
    if (std::none_of(walls.begin(), walls.end(),
                     [&](const geo::Rect& w) { return w.overlaps(probe); }))
      return true;
  }
  return false;
}

int originPastTheEdge(int offset, const std::vector<geo::Rect>& walls, double length, bool column) {
  // The lowest origin is -35, so only offsets from 85 up have a second candidate: 100 may become
  // -20, while 84 would give -36 and stays. The range test comes first and spares the wall scan.
  const int less = offset - static_cast<int>(geo::kPitch);
  return less >= geo::kLowestOrigin && floorInFirstLine(walls, less, length, column) ? less
                                                                                     : offset;
}

// Holds the kinds whose name alone settles the cell type. Racers, bridge decks and respawn points
// need a prefix or a setting and are handled in markCells.
const std::map<std::string, CellType>& kindsByName() {
  static const std::map<std::string, CellType> kinds{
      {racers::kChegada.name, CellType::Finish}, {racers::ObjPainting::kKind, CellType::Painting},
      {racers::kMix.name, CellType::Box},        {racers::kBlitz.name, CellType::Police},
      {racers::kPista.name, CellType::Crossing}, {racers::kCannon.name, CellType::Elbow},
      {racers::kMorte.name, CellType::Death},    {racers::kA.name, CellType::TeleportIn},
      {racers::kB.name, CellType::TeleportOut},
  };
  return kinds;
}

void markCells(mazes::Maze& m, const engine::RoomData& room) {
  // When several instances mark one cell, the last in room order decides its type.
  auto mark = [&](double x, double y, CellType type) {
    if (auto c = geo::cellAt(m, x, y))
      if (auto& cell = m.cells[c->row * m.cols + c->col]) cell->type = type;
  };
  for (const engine::InstanceSpec& i : room.instances) {
    // Some kinds stand at their cell's corner, others at its centre: a point
    // just inside either way finds the cell.
    double x = i.x + 1, y = i.y + 1;
    // Racers are placed by their centres, spread up to 12 pixels either side of the cell's centre,
    // so their own position already falls inside the cell.
    if (i.kind.starts_with(racers::ObjBola::kKind)) mark(i.x, i.y, CellType::Start);
    // The deck's angle is the only sign of its direction: 90 means the passage under it runs left
    // and right, and a missing angle means up and down.
    if (i.kind == racers::ObjBridgeDeck::kKind)
      mark(x, y, setting(i, "angle", 0) == 90 ? CellType::BridgeAlong : CellType::BridgeAcross);
    // Only the first crossing that carries a respawn x sets the point and heading; later ones
    // still mark their own cells as crossings.
    if (i.kind == racers::kPista.name && i.settings.count(racers::kRespawnX.name) &&
        !m.respawnPoint) {
      m.respawnPoint =
          std::pair{setting(i, racers::kRespawnX.name, 0), setting(i, racers::kRespawnY.name, 0)};
      m.respawnHeading = static_cast<int>(setting(i, racers::kRespawnHeading.name, 0));
      mark(m.respawnPoint->first, m.respawnPoint->second, CellType::Respawn);
    }
    auto it = kindsByName().find(i.kind);
    if (it != kindsByName().end()) mark(x, y, it->second);
  }
}

}  // namespace

std::optional<mazes::Maze> mazeOf(const engine::RoomData& room) {
  std::vector<geo::Rect> walls;
  bool racers = false;
  const engine::InstanceSpec* finish = nullptr;
  double right = 0, bottom = 0;  // of the maze: blank room may lie beyond
  for (const engine::InstanceSpec& i : room.instances) {
    if (i.kind == racers::ObjWall::kKind) {
      walls.push_back(wallRect(i));
      right = std::max(right, walls.back().right);
      bottom = std::max(bottom, walls.back().bottom);
    }
    if (i.kind == racers::kChegada.name && !finish) finish = &i;
    racers = racers || i.kind.starts_with(racers::ObjBola::kKind);
  }
  if (walls.empty() || !racers) return std::nullopt;
  mazes::Maze m;
  m.source = m.room = room.name;
  // Without a finish line there is nothing to anchor the grid, and the origin keeps the default it
  // has in Maze.
  if (finish) {
    m.originX = originPastTheEdge(offset(finish->x), walls, bottom, true);
    m.originY = originPastTheEdge(offset(finish->y), walls, right, false);
  }
  // The cast drops a part column: walls ending at 850 with an origin of 10 give exactly 7.
  m.cols = static_cast<int>((right - m.originX) / geo::kPitch);
  m.rows = static_cast<int>((bottom - m.originY) / geo::kPitch);
  m.cells.assign(m.cols * m.rows, std::nullopt);
  auto floor = [&](const geo::Rect& r) {
    return std::none_of(walls.begin(), walls.end(),
                        [&](const geo::Rect& w) { return w.overlaps(r); });
  };
  for (int r = 0; r < m.rows; ++r)
    for (int c = 0; c < m.cols; ++c)
      if (floor(geo::cellRect(m, {c, r}))) m.cells[r * m.cols + c] = mazes::Cell{};
  // Links need a second pass, since both of their cells must already be known. The two cells test
  // the same 72-pixel rectangle, so a link is open from both sides or from neither.
  for (int r = 0; r < m.rows; ++r)
    for (int c = 0; c < m.cols; ++c) {
      if (!m.at(c, r)) continue;
      for (int h = 1; h <= 4; ++h) {
        // Indexed by heading: 1 down, 2 left, 3 up, 4 right; slot 0 is unused.
        static constexpr int kDc[] = {0, 0, -1, 0, 1}, kDr[] = {0, 1, 0, -1, 0};
        int c2 = c + kDc[h], r2 = r + kDr[h];
        if (m.inside(c2, r2) && m.at(c2, r2) && floor(geo::linkRect(m, {c, r}, h)))
          m.cells[r * m.cols + c]->open[h] = true;
      }
    }
  markCells(m, room);
  return m;
}

}  // namespace mazes::check
