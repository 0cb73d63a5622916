#pragma once
#include "engine/kind.h"
namespace leagues {
void registerKinds(engine::KindRegistry& kinds);
}
