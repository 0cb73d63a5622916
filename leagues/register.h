#pragma once

#include "engine/kind.h"

namespace leagues {

// The league objects, one kind per league.
void registerKinds(engine::KindRegistry& kinds);

}  // namespace leagues
