#include "devices/obj_pista.h"

#include "devices/racer.h"
#include "devices/roll.h"
#include "engine/runtime.h"

namespace devices {

void ObjPista::create() {
  x_reborn = y_reborn = x_H = y_H = 0;
  pos_reborn = 0;
  passar.clear();
}

void ObjPista::draw() {
  drawSelf();
  rt().draw().sprite(kMarkerSprite, 0, x_H, y_H);
}

void ObjPista::touch(engine::Instance& other) {
  Racer racer(other);
  if (!racer.valid()) return;
  const ObjPista& first = *rt().first<ObjPista>();
  const int i = racer.colourIndex();
  if (first.passar[i] == 0) {
    racer.set("numRandom", rollPercent(rt().random()));
    rt().each<ObjPista>([i](ObjPista& p) { p.passar[i] = 1; });
  }
  if (racer.latched()) return;
  const std::string timer = racer.waitTimerField();
  racer.add(timer, rt().tickFactor());
  if (racer.get(timer) < kWaitTicksPerCaution * racer.get("manCaut")) {
    racer.halt();
    racer.set("pista", 1);
    return;
  }
  decide(racer, first);
}

void ObjPista::decide(Racer& racer, const ObjPista& settings) {
  if (racer.get("numRandom") < kCrossChancePerCaution * racer.get("manCaut")) {
    racer.launch();
  } else {
    racer.set("pos", settings.pos_reborn);
    racer.instance().setPosition(settings.x_reborn, settings.y_reborn);
    racer.launch();
    racer.add("contCaut", 1);
    if (racer.get("contCaut") == racer.get("limit")) racer.set("upgradeCaut", 1);
  }
  racer.set("pista", 0);
  racer.latch();
}

void ObjPista::fields(engine::Fields& f) {
  f("x_reborn", x_reborn);
  f("y_reborn", y_reborn);
  f("pos_reborn", pos_reborn);
  f("x_H", x_H);
  f("y_H", y_H);
  passar.list(f, "passar");
}

}  // namespace devices
