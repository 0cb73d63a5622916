// The per-cell protocol: cell reset, exit-bit markers, forced turn and re-arm.
#include "common/colours.h"
#include "engine/named_fields.h"
#include "engine/runtime.h"
#include "racers/blackboard.h"
#include "racers/markers.h"
#include "racers/obj_bola.h"
#include "racers/stage_kinds.h"

namespace racers {
namespace {

int latchIndex(int bit) {
  return bit == 1 ? 0 : bit == 2 ? 1 : bit == 4 ? 2 : 3;
}

// Sprite angles by heading: the cell reset sets the heading's angle less 90
// degrees, the re-arm marker the heading's angle plus 90.
constexpr double kResetAngle[] = {0, 180, 90, 0, 270};
constexpr double kRearmAngle[] = {0, 0, 270, 180, 90};

}  // namespace

void ObjBola::touchExitBit(int bit) {
  double& latch = exitLatch[latchIndex(bit)];
  if (latch != 0) return;
  caso += bit;
  latch = 1;
}

void ObjBola::touchForcedTurn() {
  if (restart != 1) return;
  snap();
  switch (static_cast<int>(caso) == caso ? static_cast<int>(caso) : 0) {
    case 1:
      head(1);
      break;
    case 2:
      head(2);
      break;
    case 4:
      head(3);
      break;
    case 8:
      head(4);
      break;
    default:
      break;  // no exit or several: no turn
  }
  restart = 0;
}

void ObjBola::touchCellReset() {
  if (heading() != 0) setSpriteAngle(kResetAngle[heading()]);
  manColision = caso = lulu = sub = 0;
  restart = 1;
  exitLatch.fill(0);
  waitTimer = 0;
  test = 0;
  double level = attributeLevel(rt());
  if (level >= 2 && level <= 5) stop = timeStop = 0;
  if (level >= 3 && level <= 5) {
    engine::KindFields(rt(), kBlitz).set(colourField(kOfficerRolled, colour()), 0);
    policeState = 0;
  }
  if (level >= 4 && level <= 5)
    engine::KindFields(rt(), kPista).set(colourField(kCrossingRolled, colour()), 0);
}

void ObjBola::touchRearm() {
  manColision = 0;
  if (heading() != 0) setSpriteAngle(kRearmAngle[heading()]);
}

void ObjSprint::rearm(engine::Instance& racer) {
  static_cast<ObjBola&>(racer).touchRearm();
}

}  // namespace racers
