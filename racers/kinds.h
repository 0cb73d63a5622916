#pragma once

#include "engine/kind.h"

namespace racers {

// racers::registerKinds in its two halves, for a caller that adds collision
// rules of its own to run before the racers' handlers (the maze probe).
void registerKindsOnly(engine::KindRegistry& kinds);
void registerCollisionHandlers(engine::KindRegistry& kinds);

}  // namespace racers
