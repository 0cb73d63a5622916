#pragma once
#include "engine/kind.h"
namespace devices {
// The maze devices: boxes, police officers, road crossings, elbows, death
// squares and the teleport pair.
void registerKinds(engine::KindRegistry& kinds);
}  // namespace devices
