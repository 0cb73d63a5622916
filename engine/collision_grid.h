#pragma once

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
  double cell_;
  // left to the implementation
};

}  // namespace engine
