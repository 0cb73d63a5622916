/*
 * Reads a racer's state through named fields and turns its heading into engine motion.
 */
#include "devices/racer.h"

#include "common/heading.h"
#include "engine/instance.h"

namespace devices {
namespace {

constexpr double kSnapReach = 10;

}  // namespace

// Subtracting the number of racer 0 leaves the colour index: object 13 gives 3. Other kinds give
// an index out of range, which valid() reports.
Racer::Racer(engine::Instance& instance)
    : fields_(instance), colour_(instance.kindId() - common::racerObject(0)) {}

int Racer::heading() const {
  return static_cast<int>(get("pos"));
}

bool Racer::latched() const {
  return get("manColision") != 0;
}

void Racer::launch() {
  const int h = heading();
  if (!common::isHeading(h)) return;
  engine::Instance& self = instance();
  // The target lies one pixel away and only sets the direction; the speed comes from manSpeed. Y
  // grows downward.
  double tx = self.x, ty = self.y;
  switch (h) {
    case common::kDown:
      ty += 1;
      break;
    case common::kLeft:
      tx -= 1;
      break;
    case common::kUp:
      ty -= 1;
      break;
    default:
      tx += 1;
      break;
  }
  self.moveTowards(tx, ty, get("manSpeed"));
}

void Racer::halt() {
  engine::Instance& self = instance();
  self.moveTowards(self.x, self.y, 0);
}

void Racer::snap() {
  const int h = heading();
  if (!common::isHeading(h)) return;
  instance().moveContactSolid(common::headingAngle(h), kSnapReach);
}

}  // namespace devices
