#pragma once

#include "engine/instance.h"
#include "engine/kind.h"
#include "racers/stage_kinds.h"

namespace devices {

// The teleport entrance. It holds the heading racers take after the jump,
// written per stage by the league object; the jump itself is the racer's own
// reaction to touching it.
class ObjA : public engine::Instance {
 public:
  static constexpr const char* kKind = racers::kA.name;
  void create() override;
  void draw() override;
  void fields(engine::Fields& f) override;

  double pos_teleport = 0;
};

// The teleport exit: where every jump of the room lands. Its sprite plays
// from the second picture on, so the exit shakes while the entrances, on the
// first picture, stand still.
class ObjB : public engine::Instance {
 public:
  static constexpr const char* kKind = racers::kB.name;
  void create() override { frame = 1; }
};

// Registers obj_A and obj_B.
void registerTeleport(engine::KindRegistry& kinds);

}  // namespace devices
