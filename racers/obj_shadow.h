#pragma once

#include <array>

#include "engine/instance.h"

namespace racers {

// A bridge cell, at each end of a passage under a bridge. Its kind also holds
// the bridge depth store: per colour, the draw depth a racer returns to when it
// comes out. The store is written to every instance and read from the first,
// so a room has one store however many bridge cells it holds.
class ObjShadow : public engine::Instance {
 public:
  static constexpr const char* kKind = "obj_Shadow";

  void create() override { depthOf.fill(0); }
  void fields(engine::Fields& f) override;

  std::array<double, 8> depthOf{};  // red .. white, by colour index - 1
};

}  // namespace racers
