#pragma once
#include "devices/box_effects.h"
#include "engine/kind.h"
namespace devices {
// The maze devices: boxes, police officers, road crossings, elbows, death
// squares and the teleport pair. The boxes find their rows through `boxRows`.
void registerKinds(engine::KindRegistry& kinds, BoxRowLookup boxRows);
}  // namespace devices
