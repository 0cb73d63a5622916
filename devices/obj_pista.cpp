/*
 * A touch draws the racer's roll if its colour is not yet flagged, then adds up waiting time until
 * decide sends it across or back to the respawn point. The flag is set on every crossing at once,
 * so a later crossing in the room reuses the roll state.
 */
#include "devices/obj_pista.h"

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

void ObjPista::touch(racers::ObjBola& racer) {
  const ObjPista& first = *rt().first<ObjPista>();
  const int i = racer.colourIndex();
  if (first.passar[i] == 0) {
    racer.roll();
    rt().each<ObjPista>([i](ObjPista& p) { p.passar[i] = 1; });
  }
  if (racer.manColision != 0) return;
  racer.waitTimer += rt().tickFactor();
  // With a caution of 4 the racer is halted until its timer reaches 120 ticks.
  if (racer.waitTimer < kWaitTicksPerCaution * racer.manCaut) {
    racer.halt();
    racer.pista = 1;
    return;
  }
  decide(racer, first);
}

void ObjPista::decide(racers::ObjBola& racer, const ObjPista& settings) {
  // With a caution of 4, a roll of 35 crosses and a roll of 36 fails.
  if (racer.numRandom < kCrossChancePerCaution * racer.manCaut) {
    racer.launch();
  } else {
    racer.pos = settings.pos_reborn;
    racer.setPosition(settings.x_reborn, settings.y_reborn);
    racer.launch();
    racer.fail(racer.contCaut, racer.upgradeCaut);
  }
  racer.pista = 0;
  racer.manColision = 1;
}

void ObjPista::fields(engine::Fields& f) {
  f(racers::kRespawnX.name, x_reborn);
  f(racers::kRespawnY.name, y_reborn);
  f(racers::kRespawnHeading.name, pos_reborn);
  f(racers::kRespawnMarkerX.name, x_H);
  f(racers::kRespawnMarkerY.name, y_H);
  passar.list(f, racers::kCrossingRolled);
}

}  // namespace devices
