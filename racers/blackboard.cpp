#include "racers/blackboard.h"

#include "engine/named_fields.h"

namespace racers {

// Read by name, so that the racers work with any race controller that names
// these fields, the maze checker's stand-in included.
double raceStart(const engine::Runtime& rt) {
  return engine::KindFields(rt, "obj_Chegada").get("start");
}

double attributeLevel(const engine::Runtime& rt) {
  return engine::KindFields(rt, "obj_Chegada").get("complex");
}

}  // namespace racers
