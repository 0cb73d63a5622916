#pragma once
#include "engine/kind.h"
namespace racers {
void registerKinds(engine::KindRegistry& kinds);
}

namespace engine {
class RoomLibrary;
}
namespace racers {
// Teaches the room library the stage maze format.
void registerRoomLoaders(engine::RoomLibrary& rooms);
}
