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

}  // namespace race
