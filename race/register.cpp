#include "race/register.h"

#include "race/obj_chegada.h"
#include "race/obj_god.h"
#include "race/obj_joy.h"
#include "racers/obj_bola.h"

namespace race {
namespace {

engine::KindOptions drawn(const char* sprite, int depth = 0) {
  engine::KindOptions o;
  o.sprite = sprite;
  o.depth = depth;
  return o;
}

// The screen layer is drawn in the order of depth, deepest first, as the
// room is. The joystick goes deeper than every instance that draws a panel
// there (the league object's pop-up lies at the backdrop's depth, 100), so
// its rings never cross the results, a tutorial page or a box's panel.
constexpr int kJoystickDepth = 10000;
// The camera square's mark lies beneath the racers, the finish line and the
// credits' names, over the maze picture only.
constexpr int kCameraSquareDepth = 1;

}  // namespace

void registerKinds(engine::KindRegistry& kinds) {
  kinds.add<ObjChegada>(ObjChegada::kKind, drawn("spr_Chegada"));
  // Every colour racer derives from obj_Bola, so one rule meets all eight.
  kinds.onCollision<ObjChegada>(ObjChegada::kKind, racers::ObjBola::kKind, &ObjChegada::arrive);
  kinds.add<ObjGOD>(ObjGOD::kKind, drawn("spr_GOD", kCameraSquareDepth));
  engine::KindOptions joystick;
  joystick.depth = kJoystickDepth;
  kinds.add<ObjJoy>(ObjJoy::kKind, joystick);
}

}  // namespace race
