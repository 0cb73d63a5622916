#include "racers/register.h"

#include "engine/room.h"

namespace racers {

void registerKinds(engine::KindRegistry& kinds) { (void)kinds; }

void registerRoomLoaders(engine::RoomLibrary& rooms) { (void)rooms; }

}  // namespace racers
