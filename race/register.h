/*
 * Declares the hook that adds the race kinds to a registry.
 */
#pragma once
#include "engine/kind.h"
namespace race {
void registerKinds(engine::KindRegistry& kinds);
}
