#pragma once

#include <array>

#include "racers/obj_bola.h"

namespace race {

using Attribute = double racers::ObjBola::*;

// The racer's attribute record in the order the displays and the points
// editor list it; attribute level L puts the first L + 1 in play.
inline constexpr std::array<Attribute, 6> kAttributes{
    &racers::ObjBola::manSpeed, &racers::ObjBola::manLucky, &racers::ObjBola::manFoco,
    &racers::ObjBola::manAtrat, &racers::ObjBola::manCaut,  &racers::ObjBola::manInt};

// Learning threshold from intelligence; 0 for a value that sets none.
inline constexpr int learningLimit(double manInt) {
  if (manInt == 1) return 10;
  if (manInt == 2) return 8;
  if (manInt == 3) return 6;
  if (manInt == 4) return 4;
  if (manInt == 5) return 3;
  return 0;
}

}  // namespace race
