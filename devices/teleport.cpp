#include "devices/teleport.h"

#include "engine/fields.h"
#include "engine/runtime.h"

namespace devices {

void ObjA::create() {
  frame = 0;
  pos_teleport = 0;
}

// Entrances stand still: always the first picture, whatever the animation.
void ObjA::draw() {
  rt().draw().sprite("spr_AB", 0, x, y);
}

void ObjA::fields(engine::Fields& f) {
  f(racers::kTeleportHeading.name, pos_teleport);
}

void registerTeleport(engine::KindRegistry& kinds) {
  engine::KindOptions o;
  o.sprite = "spr_AB";
  o.depth = -2;
  kinds.add<ObjA>(ObjA::kKind, o);
  kinds.add<ObjB>(ObjB::kKind, o);
}

}  // namespace devices
