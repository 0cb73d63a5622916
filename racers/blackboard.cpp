#include "racers/blackboard.h"

#include "engine/runtime.h"
#include "race/obj_chegada.h"

namespace racers {

double raceStart(const engine::Runtime& rt) {
  return rt.read(&race::ObjChegada::start);
}

double attributeLevel(const engine::Runtime& rt) {
  return rt.read(&race::ObjChegada::complex);
}

}  // namespace racers
