#include "devices/obj_cannon.h"

#include <span>

#include "common/heading.h"
#include "devices/elbow_rules.h"
#include "devices/instance_number.h"
#include "engine/fields.h"
#include "engine/runtime.h"

namespace devices {

void ObjCannon::create() {
  ID = takeInstanceNumber(rt().ini(), "numb");
  // The picture changes only when the draw picks it; it starts at the
  // room's frame, 0 unless the room gives another.
  imageSpeed = 0;
  if (!hasRow()) return;
  mode[ID] = caso[ID] = menos[ID] = mais[ID] = luta[ID] = 0;
}

void ObjCannon::step() {
  if (hasRow() && common::isHeading(luta[ID])) caso[ID] = luta[ID];
}

// The picture lags one frame behind the exit: the frame drawn now was picked
// at the previous draw.
void ObjCannon::draw() {
  drawSelf();
  if (!hasRow()) return;
  const int picked = elbowFrame(mode[ID], caso[ID]);
  if (picked >= 0) frame = picked;
}

void ObjCannon::touch(racers::ObjBola& racer) {
  racer.snap();
  if (racer.manColision != 0) return;
  if (hasRow()) {
    // `menos` is looked at first: a row with both senses turns downward.
    if (menos[ID] == 1) serve(racer, false);
    if (mais[ID] == 1) serve(racer, true);
  }
  if (racer.test == 1) {
    racer.manColision = 1;
    racer.launch();
  }
}

void ObjCannon::serve(racers::ObjBola& racer, bool upward) {
  const int entry = mode[ID], exit = caso[ID];
  if (!common::isHeading(entry) || !common::isHeading(exit) || exit == entry) return;
  if (racer.test != 0) return;
  // A turn keeps the racer's picture; only going straight through turns it.
  if (exit == oppositeSide(entry)) racer.setSpriteAngle(common::headingAngle(exit));
  racer.pos = exit;
  luta[ID] = nextElbowExit(entry, exit, upward);
  racer.test = 1;
}

void ObjCannon::fields(engine::Fields& f) {
  f("ID", ID);
  f("mode", std::span<int>(mode));
  f("caso", std::span<int>(caso));
  f("mais", std::span<int>(mais));
  f("menos", std::span<int>(menos));
  f("luta", std::span<int>(luta));
}

}  // namespace devices
