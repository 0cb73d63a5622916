#include "racers/register.h"

#include "engine/room.h"

namespace racers {

void registerKinds(engine::KindRegistry& kinds) { (void)kinds; }

void registerRoomLoaders(engine::RoomLibrary& rooms) { (void)rooms; }

int checkRooms(const engine::RoomLibrary& rooms, std::ostream& out) {
  (void)rooms, (void)out;
  return 0;
}

}  // namespace racers
