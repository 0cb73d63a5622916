#pragma once
#include "engine/kind.h"
namespace devices {
void registerKinds(engine::KindRegistry& kinds);
}
