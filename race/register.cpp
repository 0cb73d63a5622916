#include "race/register.h"

#include "race/obj_chegada.h"
#include "race/obj_god.h"
#include "race/obj_joy.h"

namespace race {
namespace {

engine::KindOptions drawn(const char* sprite) {
  engine::KindOptions o;
  o.sprite = sprite;
  return o;
}

}  // namespace

void registerKinds(engine::KindRegistry& kinds) {
  kinds.add<ObjChegada>(ObjChegada::kKind, drawn("spr_Chegada"));
  // Every colour racer derives from obj_Bola, so one rule meets all eight.
  kinds.onCollision<ObjChegada>(ObjChegada::kKind, "obj_Bola", &ObjChegada::arrive);
  kinds.add<ObjGOD>(ObjGOD::kKind, drawn("spr_GOD"));
  kinds.add<ObjJoy>(ObjJoy::kKind);
}

}  // namespace race
