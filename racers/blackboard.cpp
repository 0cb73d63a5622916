#include "racers/blackboard.h"

#include "racers/stage_kinds.h"

namespace racers {

// Read by name, so that the racers work with any race controller that names
// these fields, the maze checker's stand-in included.
double raceStart(const engine::Runtime& rt) {
  return engine::read(rt, kRaceStart);
}

double attributeLevel(const engine::Runtime& rt) {
  return engine::read(rt, kAttributeLevel);
}

}  // namespace racers
