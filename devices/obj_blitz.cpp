#include "devices/obj_blitz.h"

#include "devices/instance_number.h"
#include "devices/racer.h"
#include "devices/roll.h"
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

void ObjBlitz::touch(engine::Instance& other) {
  Racer racer(other);
  if (!racer.valid()) return;
  if (parada == 0) decide(racer);
  holdOrRelease(racer);
  // Any racer that is through and latched frees the officer, not only the
  // one it held.
  if (racer.get(racer.policeStateField()) == kReleased && racer.latched()) parada = luta = 0;
}

void ObjBlitz::decide(Racer& racer) {
  const int i = racer.colourIndex();
  if (blitz[i] == 0) {
    racer.set("numRandom", rollPercent(rt().random()));
    blitz[i] = 1;
  }
  if (!racer.latched()) {
    if (racer.get("numRandom") > kHoldChancePerAttraction * racer.get("manAtrat")) {
      racer.set(racer.policeStateField(), kReleased);
    } else {
      racer.set(racer.policeStateField(), kHeld);
      luta = 1;
      racer.add("contAtrat", 1);
    }
  }
  racer.latch();
}

void ObjBlitz::holdOrRelease(Racer& racer) {
  const std::string state = racer.policeStateField();
  if (racer.get(state) == kHeld) {
    const std::string timer = racer.waitTimerField();
    racer.add(timer, rt().tickFactor());
    racer.halt();
    if (racer.get(timer) >= kHoldTicks) racer.set(state, kReleased);
  }
  if (racer.get(state) == kReleased) {
    racer.launch();
    if (racer.get("contAtrat") == racer.get("limit")) racer.set("upgradeAtrat", 1);
  }
}

void ObjBlitz::fields(engine::Fields& f) {
  f("ID", ID);
  f("parada", parada);
  f("luta", luta);
  blitz.list(f, "blitz");
}

}  // namespace devices
