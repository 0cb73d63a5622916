#pragma once

namespace engine {
class Runtime;
}

namespace racers {

// The race controller's fields that the racers read in every frame. Every room
// that holds racers holds one `obj_Chegada`; without one both read 0.
double raceStart(const engine::Runtime& rt);       // kRaceStart (racers/stage_kinds.h)
double attributeLevel(const engine::Runtime& rt);  // kAttributeLevel

}  // namespace racers
