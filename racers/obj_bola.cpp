/*
 * Holds a racer's state and the motion primitives its cell handlers call. pos is the remembered
 * heading: head sets it, and snap and launch act on it. fail counts failures and raises a pending
 * upgrade, which step spends through learn when the attribute level is 5. step also sets the speed
 * from manSpeed unless the race state or a stop suspends that.
 */
#include "racers/obj_bola.h"

#include <string>

#include "common/heading.h"
#include "engine/runtime.h"
#include "racers/blackboard.h"

namespace racers {

void ObjBola::create() {
  numRandom = colocacao = 0;
  manSpeed = manLucky = manFoco = manCaut = manInt = 0;
  manAtrat = 10;
  upgradeLucky = upgradeFoco = upgradeAtrat = upgradeCaut = 0;
  azar = manColision = 0;
  contLucky = contFoco = contAtrat = contCaut = limit = 0;
  caso = lulu = sub = pos = restart = 0;
  timeStop = stop = policeState = shadow = test = 0;
  exitLatch.fill(0);
  waitTimer = pista = 0;
}

double& ObjBola::attribute(common::Attribute a) {
  switch (a) {
    case common::Attribute::Speed:
      return manSpeed;
    case common::Attribute::Luck:
      return manLucky;
    case common::Attribute::Focus:
      return manFoco;
    case common::Attribute::Attraction:
      return manAtrat;
    case common::Attribute::Caution:
      return manCaut;
    case common::Attribute::Intelligence:
      break;
  }
  return manInt;
}

void ObjBola::fields(engine::Fields& f) {
  f("numRandom", numRandom);
  f("colocacao", colocacao);
  f("manSpeed", manSpeed);
  f("manLucky", manLucky);
  f("manFoco", manFoco);
  f("manAtrat", manAtrat);
  f("manCaut", manCaut);
  f("manInt", manInt);
  f("upgradeLucky", upgradeLucky);
  f("upgradeFoco", upgradeFoco);
  f("upgradeAtrat", upgradeAtrat);
  f("upgradeCaut", upgradeCaut);
  f("azar", azar);
  f("manColision", manColision);
  f("contLucky", contLucky);
  f("contFoco", contFoco);
  f("contAtrat", contAtrat);
  f("contCaut", contCaut);
  f("limit", limit);
  f("caso", caso);
  f("lulu", lulu);
  f("sub", sub);
  f("pos", pos);
  f("restart", restart);
  f("timeStop", timeStop);
  f("stop", stop);
  f(colour().upper, policeState);
  f("shadow", shadow);
  f("test", test);
  static constexpr const char* kLatchPrefix[] = {"c1_", "c2_", "c4_", "c8_"};
  // The name strings are temporaries, so a visitor must not keep a view of them past the call.
  for (int b = 0; b < 4; ++b)
    f(std::string(kLatchPrefix[b]) + std::string(colour().feminine), exitLatch[b]);
  f("time_" + std::string(colour().masculine), waitTimer);
  f("pista", pista);
}

bool ObjBola::rescaleSuspended() const {
  return raceStart(rt()) != 1 || colocacao != 0 || stop != 0 || policeState == 1 || pista != 0;
}

void ObjBola::step() {
  // head sets the unscaled manSpeed; the next step that isn't suspended replaces it with the
  // tick-scaled value. While stop is set the speed is left alone, so a halt lasts.
  if (!rescaleSuspended()) speed = manSpeed * rt().tickFactor();
  if (attributeLevel(rt()) == 5) learn();
}

void ObjBola::learn() {
  // A step at the attribute's bound is spent all the same: the counter starts
  // again either way.
  auto apply = [](double& pending, double& counter, double& attribute, double delta) {
    if (pending != 1) return;
    // Attraction improves downward: 10 becomes 9, and at 1 it stays. The others stop rising at 10.
    if (delta > 0 ? attribute < 10 : attribute > 1) attribute += delta;
    counter = 0;
    pending = 0;
  };
  apply(upgradeLucky, contLucky, manLucky, +1);
  apply(upgradeFoco, contFoco, manFoco, +1);
  apply(upgradeAtrat, contAtrat, manAtrat, -1);
  apply(upgradeCaut, contCaut, manCaut, +1);
}

void ObjBola::head(int h) {
  // The start heads along obj_Chegada.dir, which is 0 until a league sets it:
  // such a head must not send the racer off in a made-up direction.
  if (!common::isHeading(h)) return;
  static constexpr double kDx[] = {0, 0, -1, 0, 1};
  static constexpr double kDy[] = {0, 1, 0, -1, 0};
  // The target only gives the direction: heading 2 at (50, 80) aims at (49, 80).
  moveTowards(x + kDx[h], y + kDy[h], manSpeed);
  pos = h;
}

int ObjBola::heading() const {
  // The comparison is exact, so a pos of 2.5 yields 0 rather than being cut to 2.
  for (int h = 1; h <= 4; ++h)
    if (pos == h) return h;
  return 0;
}

void ObjBola::launch() {
  head(heading());
}

void ObjBola::snap() {
  if (heading() != 0) moveContactSolid(common::headingAngle(heading()), 10);
}

void ObjBola::halt() {
  // pos is kept, so a later launch resumes the same heading.
  moveTowards(x, y, 0);
}

void ObjBola::fail(double& counter, double& pending) const {
  counter += 1;
  // With limit 3, the third failure sets pending and a fourth adds nothing; learn starts the count
  // again.
  if (counter == limit) pending = 1;
}

double ObjBola::roll() {
  rt().random().reseed();
  numRandom = rt().random().irandom(99) + 1;
  return numRandom;
}

}  // namespace racers
