#include "racers/blackboard.h"

#include "racers/field_access.h"

namespace racers {

// Read by name, so that the racers work with any race controller that names
// these fields, the maze checker's stand-in included.
double raceStart(const engine::Runtime& rt) {
  return readKindField(rt, "obj_Chegada", "start");
}

double attributeLevel(const engine::Runtime& rt) {
  return readKindField(rt, "obj_Chegada", "complex");
}

}  // namespace racers
