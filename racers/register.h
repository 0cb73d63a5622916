#pragma once

#include "engine/kind.h"

namespace racers {
// The racers, their cell and marker kinds, the maze art and their handlers.
void registerKinds(engine::KindRegistry& kinds);
}  // namespace racers
