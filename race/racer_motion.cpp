/*
 * Sets a racer moving along a heading or stops it, and finds an instance's colour by its kind
 * name.
 */
#include "race/racer_motion.h"

#include "common/colours.h"
#include "common/heading.h"
#include "race/field_access.h"

namespace race {

void head(engine::Instance& racer, int h) {
  racer.direction = common::headingAngle(h);
  racer.speed = readField(racer, "manSpeed").value_or(0);
  writeField(racer, "pos", h);
}

void halt(engine::Instance& racer) {
  // pos is left alone, so the last heading survives the stop.
  racer.speed = 0;
  racer.direction = 0;
}

int colourIndexOf(const engine::Instance& inst) {
  for (const common::Colour& c : common::kColours)
    if (inst.kindName() == c.object) return c.index;
  return 0;
}

}  // namespace race
