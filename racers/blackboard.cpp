#include "racers/blackboard.h"

#include "racers/field_access.h"

namespace racers {

double raceStart(const engine::Runtime& rt) {
  return readKindField(rt, "obj_Chegada", "start");
}

double attributeLevel(const engine::Runtime& rt) {
  return readKindField(rt, "obj_Chegada", "complex");
}

}  // namespace racers
