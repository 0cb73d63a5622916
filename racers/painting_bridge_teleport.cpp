// The racer's handlers for paintings, bridge cells and teleport entrances.
#include "engine/named_fields.h"
#include "engine/runtime.h"
#include "racers/obj_bola.h"
#include "racers/obj_shadow.h"
#include "racers/stage_kinds.h"

namespace racers {

void ObjBola::touchPainting() {
  // stop doubles as a latch: one roll serves the whole wait, and while it is set step() leaves the
  // speed alone.
  if (stop == 0) {
    roll();
    stop = 1;
  }
  if (manColision != 0) return;
  // With manFoco 5, a roll of 40 or less passes.
  if (numRandom <= kPaintingPassPerFocus * manFoco) {
    manColision = 1;
    return;
  }
  timeStop += rt().tickFactor();
  if (timeStop < kPaintingHoldTicks) return halt();
  launch();
  fail(contFoco, upgradeFoco);
  manColision = 1;
}

void ObjBola::touchBridge() {
  if (manColision != 0) return;
  const int slot = colourIndex() - 1;
  // A racer at -3 goes to -1, behind the deck at -2; its old depth is saved for the way out.
  if (depth <= -3) {
    rt().each<ObjShadow>([&](ObjShadow& s) { s.depthOf[slot] = depth; });
    depth = -1;
    shadow = 1;
  } else {
    ObjShadow* store = rt().first<ObjShadow>();
    depth = store ? static_cast<int>(store->depthOf[slot]) : 0;
    shadow = 0;
  }
  manColision = 1;
}

void ObjBola::touchTeleport() {
  engine::Instance* exit = engine::KindFields(rt(), kB).first();
  if (exit) setPosition(exit->x, exit->y);
  // launch reads pos, so the new heading must be in place first.
  pos = engine::read(rt(), kTeleportHeading);
  launch();
}

}  // namespace racers
