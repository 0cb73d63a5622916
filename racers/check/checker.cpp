#include <ostream>

#include "racers/register.h"

namespace racers {

int checkRooms(const engine::RoomLibrary& rooms, std::ostream& out) {
  (void)rooms, (void)out;
  return 0;
}

}  // namespace racers
