#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Instance;

// A uniform grid over room space that finds the instances near a box, so that
// rooms with thousands of static cells and markers stay cheap to test.
class CollisionGrid {
 public:
  explicit CollisionGrid(double cellSize = 64) : cell_(cellSize) {}
  void clear();
  void insert(Instance& instance, const Box& box);
  void remove(Instance& instance);
  void update(Instance& instance, const Box& box);  // re-buckets when the box moved
  // Instances whose bucketed box overlaps `box` (unordered, no duplicates).
  void query(const Box& box, std::vector<Instance*>& out) const;

 private:
  struct CellRange {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive; empty when x1 < x0
    bool operator==(const CellRange&) const = default;
  };
  struct Entry {
    Box box;
    CellRange cells;
  };

  CellRange cellsOf(const Box& box) const;
  static std::int64_t key(int cx, int cy) {
    return (std::int64_t(cx) << 32) ^ std::int64_t(std::uint32_t(cy));
  }
  struct Slot {
    Instance* instance;
    const Entry* entry;  // entries_ nodes never move
  };
  void addToCells(Instance* instance, const Entry& entry);
  void removeFromCells(Instance* instance, const CellRange& cells);

  double cell_;
  std::unordered_map<std::int64_t, std::vector<Slot>> cells_;
  std::unordered_map<const Instance*, Entry> entries_;
};

}  // namespace engine
