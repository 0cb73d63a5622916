#pragma once

#include "engine/kind.h"

namespace frontend {

// The front end's kinds: splash, main menu, settings, credits, stage selection.
void registerKinds(engine::KindRegistry& kinds);

}  // namespace frontend
