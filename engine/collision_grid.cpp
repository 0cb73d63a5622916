/*
 * Files each instance's box under every grid cell it covers, and answers a query by testing the
 * boxes filed in the cells under the query box. The slots in cells_ point at the entries in
 * entries_, so the two maps must change together. insert and update pass on to each other, so
 * either one accepts both new and known instances.
 */
#include "engine/collision_grid.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CollisionGrid::clear() {
  cells_.clear();
  entries_.clear();
}

// An empty or non-finite box gets the default range, over which the loops run zero times: its
// entry exists but no query finds it.
CollisionGrid::CellRange CollisionGrid::cellsOf(const Box& box) const {
  if (box.empty() || !std::isfinite(box.left) || !std::isfinite(box.top) ||
      !std::isfinite(box.right) || !std::isfinite(box.bottom))
    return {};
  // Far beyond any room; keeps the cell numbers inside an int.
  auto cell = [this](double v) { return std::clamp(v / cell_, -1e8, 1e8); };
  // Right and bottom are exclusive, so a box ending on a cell line stays out
  // of the next cell.
  auto lo = [&](double v) { return int(std::floor(cell(v))); };
  // With 64-pixel cells a right edge of 64 gives ceil(1) - 1 = 0, while 65 gives 1.
  auto hi = [&](double v) { return int(std::ceil(cell(v))) - 1; };
  return {lo(box.left), lo(box.top), hi(box.right), hi(box.bottom)};
}

// The address of the entry is stored, so it must be the one held in entries_, not a temporary
// copy.
void CollisionGrid::addToCells(Instance* instance, const Entry& entry) {
  const CellRange& cells = entry.cells;
  for (int cy = cells.y0; cy <= cells.y1; ++cy)
    for (int cx = cells.x0; cx <= cells.x1; ++cx) cells_[key(cx, cy)].push_back({instance, &entry});
}

void CollisionGrid::removeFromCells(Instance* instance, const CellRange& cells) {
  for (int cy = cells.y0; cy <= cells.y1; ++cy) {
    for (int cx = cells.x0; cx <= cells.x1; ++cx) {
      auto it = cells_.find(key(cx, cy));
      if (it == cells_.end()) continue;
      std::vector<Slot>& list = it->second;
      std::erase_if(list, [instance](const Slot& slot) { return slot.instance == instance; });
      // Dropping emptied cells keeps the map from growing as instances move across the room.
      if (list.empty()) cells_.erase(it);
    }
  }
}

void CollisionGrid::insert(Instance& instance, const Box& box) {
  auto [it, added] = entries_.try_emplace(&instance);
  if (!added) {
    update(instance, box);
    return;
  }
  it->second = {box, cellsOf(box)};
  addToCells(&instance, it->second);
}

void CollisionGrid::remove(Instance& instance) {
  auto it = entries_.find(&instance);
  if (it == entries_.end()) return;
  // The slots must go before the entry is erased, or they would point at freed memory.
  removeFromCells(&instance, it->second.cells);
  entries_.erase(it);
}

void CollisionGrid::update(Instance& instance, const Box& box) {
  auto it = entries_.find(&instance);
  if (it == entries_.end()) {
    insert(instance, box);
    return;
  }
  Entry& entry = it->second;
  CellRange cells = cellsOf(box);
  // A move within the same cells needs no refiling, because the slots read the box through the
  // entry. Otherwise the old range must be cleared from the cells before it is overwritten.
  if (!(cells == entry.cells)) {
    removeFromCells(&instance, entry.cells);
    entry.cells = cells;
    addToCells(&instance, entry);
  }
  entry.box = box;
}

// Matches are appended; what out already holds stays.
void CollisionGrid::query(const Box& box, std::vector<Instance*>& out) const {
  CellRange range = cellsOf(box);
  for (int cy = range.y0; cy <= range.y1; ++cy) {
    for (int cx = range.x0; cx <= range.x1; ++cx) {
      auto cell = cells_.find(key(cx, cy));
      if (cell == cells_.end()) continue;
      for (const Slot& slot : cell->second) {
        // For a query over columns 0 to 3 and an instance over 2 to 5, only column 2 reports it;
        // rows work alike.
        const Entry& entry = *slot.entry;
        // An instance spanning several cells is reported only from the first
        // cell it shares with the query, so each appears once.
        if (cx != std::max(range.x0, entry.cells.x0) || cy != std::max(range.y0, entry.cells.y0))
          continue;
        if (entry.box.overlaps(box)) out.push_back(slot.instance);
      }
    }
  }
}

}  // namespace engine
