#include "devices/obj_blitz.h"

#include "devices/instance_number.h"
#include "engine/runtime.h"

namespace devices {

void ObjBlitz::create() {
  ID = takeInstanceNumber(rt().ini(), "contador");
  parada = luta = 0;
  blitz.clear();
}

void ObjBlitz::step() {
  if (luta == 1) parada = 1;
}

void ObjBlitz::touch(racers::ObjBola& racer) {
  if (parada == 0) decide(racer);
  holdOrRelease(racer);
  // Any racer that is through and latched frees the officer, not only the
  // one it held.
  if (racer.policeState == kReleased && racer.manColision == 1) parada = luta = 0;
}

void ObjBlitz::decide(racers::ObjBola& racer) {
  int& rolled = blitz[racer.colourIndex()];
  if (rolled == 0) {
    racer.roll();
    rolled = 1;
  }
  if (racer.manColision == 0) {
    if (racer.numRandom > kHoldChancePerAttraction * racer.manAtrat) {
      racer.policeState = kReleased;
    } else {
      racer.policeState = kHeld;
      luta = 1;
      racer.contAtrat += 1;
    }
  }
  racer.manColision = 1;
}

void ObjBlitz::holdOrRelease(racers::ObjBola& racer) {
  if (racer.policeState == kHeld) {
    racer.waitTimer += rt().tickFactor();
    racer.halt();
    if (racer.waitTimer >= kHoldTicks) racer.policeState = kReleased;
  }
  if (racer.policeState == kReleased) {
    racer.launch();
    // Tested in every frame of release, so a racer that passes with its
    // count already at the threshold learns as well.
    if (racer.contAtrat == racer.limit) racer.upgradeAtrat = 1;
  }
}

void ObjBlitz::fields(engine::Fields& f) {
  f("ID", ID);
  f("parada", parada);
  f("luta", luta);
  blitz.list(f, racers::kOfficerRolled);
}

}  // namespace devices
