#pragma once
#include "engine/kind.h"
namespace frontend {
void registerKinds(engine::KindRegistry& kinds);
}
