#include "common/colours.h"
#include "common/learning.h"
#include "common/press_box.h"
#include "engine/named_fields.h"
#include "engine/runtime.h"
#include "race/obj_chegada.h"
#include "race/racers_present.h"
#include "race/slot_layout.h"
#include "race/sounds.h"
#include "race/upper_fields.h"
#include "racers/obj_shadow.h"

namespace race {
namespace {

constexpr common::PressBox kStartButton{11, 71, 71, 131};

}  // namespace

void ObjChegada::pressRacerSlot(double px, double py) {
  for (const RacerSlot& slot : slotsFor(bet.cont)) {
    if (!slot.box.contains(px, py)) continue;
    const common::Colour& c = common::colour(slot.colour);
    if (settings.som == 1) rt().audio().play(kSndClick, 0, false);
    const bool betFixed = bet.cont == 8 && rules.decide == 1 && editor.editDecide != 0;
    if (bet.start == 0 && !betFixed) {
      bet.manChoice = c.index;
      bet.bolaEscolhida = common::racerObject(c.index);
      bet.sprEscolhida = std::string(c.ball);
    }
    setDepthsAfterSlotPress(c.index);
    engine::KindId kind = rt().kindId(c.object);
    if (kind != engine::kNoKind) rt().setCameraTarget(kind);
    return;
  }
}

// The pressed racer on top, the others of the layout just below it. A racer
// under a bridge stays drawn under it; the bridge keeps the depth it gets
// back when it comes out.
void ObjChegada::setDepthsAfterSlotPress(int pressed) {
  const bool bridges = bet.cont == 8 && rt().exists<racers::ObjShadow>();
  auto place = [&](int index) {
    const int depth = index == pressed ? -4 : -3;
    racers::ObjBola* racer = racerOf(rt(), index);
    if (!racer) return;
    if (bridges && racer->shadow == 1) {
      // Every bridge cell holds the store.
      rt().each<racers::ObjShadow>([&](racers::ObjShadow& s) { s.depthOf[index - 1] = depth; });
    } else {
      racer->depth = depth;
    }
  };
  place(pressed);
  for (const RacerSlot& slot : slotsFor(bet.cont))
    if (slot.colour != pressed) place(slot.colour);
}

void ObjChegada::pressStartButton(double px, double py) {
  if (!kStartButton.contains(px, py) || bet.start != 0) return;
  if (bet.manChoice == 0) {
    if (rules.decide == 0) bet.noEscolheu = 1;
    return;
  }
  if (rules.decide == 1 && editor.confirmDecide != 1) return;
  startRace();
}

// One start block per racer present, in colour order: the first sets the
// clock going, the last releases the racers, so every racer leaves in the
// frame of the press with the attributes that stand at it.
void ObjChegada::startRace() {
  if (settings.som == 1) rt().audio().play(kSndClick, 1, false);
  bet.started = 1;
  if (rules.decide == 1 && rules.complex == 5) {
    eachRacer(rt(), [](racers::ObjBola& racer) {
      if (const int limit = common::learningLimit(racer.manInt)) racer.limit = limit;
    });
  }
  eachRacer(rt(), [this](racers::ObjBola& racer) { racer.head(rules.dir); });
  bet.start = 1;
  if (bet.mix == 1) engine::write(rt(), kBoxClicked, 0);
}

}  // namespace race
